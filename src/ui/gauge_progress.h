#pragma once

#include "core/app/progress.h"
#include "ui/repaint_pacer.h"

class QLabel;
class QProgressBar;

namespace strakon {

// A dialog's own gauge, with the label that says what the work turns to, as the progress of the
// dialog's work; the windows repaint meanwhile.
class GaugeProgress : public ProgressSink {
public:
    GaugeProgress(QProgressBar* gauge, QLabel* label) : gauge_(gauge), label_(label) {}

    void begin(std::int64_t maximum, const std::string& title) override;
    void step() override;
    void status(const std::string& text) override;

    // Steps taken since it was made (tests).
    std::int64_t stepsTaken() const { return steps_; }
    const RepaintPacer& pacer() const { return pacer_; }

private:
    QProgressBar* gauge_;
    QLabel* label_;
    RepaintPacer pacer_;
    std::int64_t steps_ = 0;
};

} // namespace strakon
