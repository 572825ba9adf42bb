#pragma once

#include <QObject>

class QWidget;

namespace strakon {

// Makes Ctrl+Z and Ctrl+Y the window's own Undo and Redo in its text fields too. A field would
// otherwise take them for its own text history, undoing a deck's name behind the deck's back.
class UndoKeys : public QObject {
public:
    // Watches every text field inside `window`.
    explicit UndoKeys(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace strakon
