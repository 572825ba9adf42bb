#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QMimeData;
class QWidget;

namespace strakon {

// The first deck file (".dkf", any letter case) on this machine that a drag carries; empty when
// it carries none.
QString draggedDeckFile(const QMimeData* mime);

// A deck file dropped anywhere on a window goes to `open`, once the drop is over; whatever else
// is dragged goes on to the window's controls as before.
class DeckFileDrop : public QObject {
public:
    DeckFileDrop(QWidget* window, std::function<void(const QString& path)> open);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    std::function<void(const QString&)> open_;
};

} // namespace strakon
