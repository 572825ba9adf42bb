#pragma once

#include "core/app/progress.h"

#include <QDialog>

namespace strakon {

class Gauge;

// "Filtering Card Sets": the progress of a card list fill, shown without blocking the main window.
class FilterGaugeForm : public QDialog, public ProgressSink {
public:
    explicit FilterGaugeForm(QWidget* parent = nullptr);

    void begin(std::int64_t maximum) override;
    void step() override;
    void end() override;

    Gauge* Gauge1;
};

} // namespace strakon
