#pragma once

#include <QSize>

class QWidget;

namespace strakon {

// Gives a window its preferred size, or less where the screen it opens on has less room.
void resizeWithinScreen(QWidget* window, QSize preferred);

} // namespace strakon
