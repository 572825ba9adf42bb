/*
 * Installs an event filter, parented to the window, that moves it to the middle of its screen on
 * each show made by the program.
 */
#include "ui/screen_centre.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>

namespace strakon {
namespace {

class CentreOnShow : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Shown by the program, not brought back by the window system.
        if (event->type() == QEvent::Show && !event->spontaneous()) {
            auto* window = static_cast<QWidget*>(watched);
            if (const QScreen* screen = window->screen())
                window->move(screen->availableGeometry().center() - window->frameGeometry().center() + window->pos());
        }
        // Returning false lets the show event go on as usual.
        return false;
    }
};

} // namespace

void keepCentredOnScreen(QWidget* window) { window->installEventFilter(new CentreOnShow(window)); }

} // namespace strakon
