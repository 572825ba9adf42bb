#pragma once

#include "core/app/app_state.h"

#include <QObject>

namespace strakon {

class ErrorForm;
class MainWindow;
class NoUserForm;
struct SetTrackingPage;

// The "Set Tracking" page: the set shown, its cards, the users and each card's collection state.
class SetTracking : public QObject {
    Q_OBJECT
public:
    SetTracking(MainWindow& window, AppState& state, SetTrackingPage& page, QObject* parent);

    // After start-up: the first set is shown (SetBoxChange).
    void showAfterStartup();

private:
    MainWindow& window_;
    AppState& state_;
    SetTrackingPage& page_;
};

} // namespace strakon
