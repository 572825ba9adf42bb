/*
 * Drives a dialog's own progress bar and label as a progress sink; the title passed to begin is
 * not used.
 */
#include "ui/gauge_progress.h"

#include "qt/cp1252.h"

#include <QLabel>
#include <QProgressBar>
#include <algorithm>
#include <climits>

namespace strakon {

void GaugeProgress::begin(std::int64_t maximum, const std::string&)
{
    // QProgressBar takes int, so the maximum is clamped to 1..INT_MAX: zero or negative work still
    // gives a range of 0..1, and huge counts cannot overflow.
    gauge_->setRange(0, int(std::clamp<std::int64_t>(maximum, 1, INT_MAX)));
    gauge_->setValue(0);
    pacer_.now();
}

void GaugeProgress::step()
{
    ++steps_;
    // The value stops at the maximum, so extra steps leave the bar full.
    gauge_->setValue(std::min(gauge_->value() + 1, gauge_->maximum()));
    pacer_.step();
}

void GaugeProgress::status(const std::string& text)
{
    label_->setText(fromCp1252(text));
    pacer_.step();
}

} // namespace strakon
