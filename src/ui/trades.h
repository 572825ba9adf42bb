#pragma once

#include "core/app/app_state.h"

#include <QObject>

namespace strakon {

class MainWindow;
struct TradesPage;

// The "Trades" page: the trades of the chosen user, shown, added, changed and removed.
class Trades : public QObject {
    Q_OBJECT
public:
    Trades(MainWindow& window, AppState& state, TradesPage& page, QObject* parent);

    // After start-up: the date is today and the first user's trades are listed.
    void showAfterStartup();

private:
    MainWindow& window_;
    AppState& state_;
    TradesPage& page_;
};

} // namespace strakon
