#pragma once

#include "core/app/app_state.h"

#include <QDialog>

namespace strakon {

// "Card Filter": which cards the card list shows.
class FilterForm : public QDialog {
    Q_OBJECT
public:
    FilterForm(AppState& state, QWidget* parent = nullptr);

    // After start-up: the set list holds the installed sets, everything ticked.
    void showAfterStartup();

private:
    AppState& state_;
};

} // namespace strakon
