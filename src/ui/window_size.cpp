#include "ui/window_size.h"

#include <QScreen>
#include <QWidget>

namespace strakon {

void resizeWithinScreen(QWidget* window, QSize preferred)
{
    // Room is left for the window's frame and the desktop's panels.
    if (const QScreen* screen = window->screen())
        preferred = preferred.boundedTo(screen->availableSize() * 0.9);
    window->resize(preferred);
}

} // namespace strakon
