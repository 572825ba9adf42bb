#pragma once

class QWidget;

namespace strakon {

// Shows the window in the middle of its screen every time it comes up, not only the first time.
void keepCentredOnScreen(QWidget* window);

} // namespace strakon
