/*
 * Shows a small fixed-size window holding a gauge for long work. begin adds the work's title to
 * the list of titles and puts it on the window, resets the gauge to the new maximum and shows the
 * window. Each step adds one to the gauge and to the step count, and end hides the window.
 */
#include "ui/filter_gauge_form.h"

#include "core/catalogue/card_list.h"
#include "qt/cp1252.h"
#include "widgets/gauge.h"

#include <QVBoxLayout>

namespace strakon {

FilterGaugeForm::FilterGaugeForm(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(kFillingCardListTitle);
    setFixedSize(300, 60);
    Gauge1 = new Gauge(this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Gauge1);
}

void FilterGaugeForm::begin(std::int64_t maximum, const std::string& title)
{
    // Titles are appended and never cleared, so titlesShown keeps every work begun since the
    // window was made.
    titles_ << fromCp1252(title);
    setWindowTitle(titles_.back());
    Gauge1->setMaxValue(maximum);
    Gauge1->setProgress(0);
    show();
    pacer_.now();
}

void FilterGaugeForm::step()
{
    ++steps_;
    Gauge1->addProgress(1);
    pacer_.step();
}

void FilterGaugeForm::end() { hide(); }

} // namespace strakon
