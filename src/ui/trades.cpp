#include "ui/trades.h"

#include "ui/main_window.h"
#include "ui/pages.h"

namespace strakon {

Trades::Trades(MainWindow& window, AppState& state, TradesPage& page, QObject* parent)
    : QObject(parent), window_(window), state_(state), page_(page)
{
}

void Trades::showAfterStartup() {}

} // namespace strakon
