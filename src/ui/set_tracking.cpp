#include "ui/set_tracking.h"

#include "ui/main_window.h"
#include "ui/pages.h"

namespace strakon {

SetTracking::SetTracking(MainWindow& window, AppState& state, SetTrackingPage& page, QObject* parent)
    : QObject(parent), window_(window), state_(state), page_(page)
{
}

void SetTracking::showAfterStartup() {}

} // namespace strakon
