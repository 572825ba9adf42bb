#pragma once

#include "core/app/progress.h"
#include "ui/repaint_pacer.h"

#include <QDialog>
#include <QStringList>

namespace strakon {

class Gauge;

// The progress window of long work (first of all "Filtering Card Sets", the card list's fill),
// shown without blocking the main window and titled by the work; the windows repaint meanwhile.
class FilterGaugeForm : public QDialog, public ProgressSink {
public:
    explicit FilterGaugeForm(QWidget* parent = nullptr);

    void begin(std::int64_t maximum, const std::string& title) override;
    void step() override;
    void end() override;

    Gauge* Gauge1;

    // What it has shown since it was made (tests): the titles of the works begun, the steps taken.
    const QStringList& titlesShown() const { return titles_; }
    std::int64_t stepsTaken() const { return steps_; }
    const RepaintPacer& pacer() const { return pacer_; }

private:
    RepaintPacer pacer_;
    QStringList titles_;
    std::int64_t steps_ = 0;
};

} // namespace strakon
