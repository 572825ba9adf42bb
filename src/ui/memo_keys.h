#pragma once

#include <QObject>

class QWidget;

namespace strakon {

// Tab and Shift+Tab move on from the memos of a window, as from any other field; Ctrl+Tab types
// a tab into them.
class MemoKeys : public QObject {
public:
    // Watches every memo inside `window` that can be typed into.
    explicit MemoKeys(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace strakon
