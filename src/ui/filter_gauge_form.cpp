#include "ui/filter_gauge_form.h"

#include "widgets/gauge.h"

#include <QApplication>
#include <QVBoxLayout>

namespace strakon {

FilterGaugeForm::FilterGaugeForm(QWidget* parent) : QDialog(parent)
{
    setWindowTitle("Filtering Card Sets");
    setFixedSize(300, 60);
    Gauge1 = new Gauge(this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Gauge1);
}

void FilterGaugeForm::begin(std::int64_t maximum)
{
    Gauge1->setMaxValue(maximum);
    Gauge1->setProgress(0);
    show();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void FilterGaugeForm::step()
{
    const int before = Gauge1->percent();
    Gauge1->addProgress(1);
    // Repaint once per percent, not once per card.
    if (Gauge1->percent() != before)
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void FilterGaugeForm::end() { hide(); }

} // namespace strakon
