#include "ui/filter_form.h"

namespace strakon {

FilterForm::FilterForm(AppState& state, QWidget* parent) : QDialog(parent), state_(state)
{
    setWindowTitle("Card Filter");
}

void FilterForm::showAfterStartup() {}

} // namespace strakon
