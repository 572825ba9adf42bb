/*
 * A progress bar widget whose fill and written percentage follow progress_ out of max_. The
 * setters store a value and ask for a repaint, and setProgress repaints only when something
 * visible changes. paintEvent draws the percentage twice, each time clipped, so the text reads
 * white over the bar and black beyond it.
 */
#include "widgets/gauge.h"

#include <QPainter>

#include <algorithm>

namespace strakon {

Gauge::Gauge(QWidget* parent) : QWidget(parent) { setMinimumHeight(18); }

void Gauge::setMaxValue(std::int64_t maximum)
{
    // A maximum of zero or less becomes 1, so percent() and barWidth() never divide by zero.
    max_ = maximum > 0 ? maximum : 1;
    update();
}

void Gauge::setProgress(std::int64_t progress)
{
    // Both values are taken before the change so that the repaint test below can compare them with
    // the new ones.
    const int percentBefore = percent();
    const int barBefore = barWidth();
    progress_ = std::clamp<std::int64_t>(progress, 0, max_);
    // A long work steps many times per pixel: only a step that shows is painted.
    if (percent() != percentBefore || barWidth() != barBefore)
        update();
}

// Example: progress 250 of a maximum of 1000 gives 250 * 100 / 1000 = 25.
int Gauge::percent() const { return int(progress_ * 100 / max_); }

// The inner width leaves out the frame's two pixels, and the 64-bit product keeps a large progress
// from overflowing. Example: width 102 and progress 1 of 3 give 100 * 1 / 3 = 33.
int Gauge::barWidth() const { return int(qint64(std::max(width() - 2, 0)) * progress_ / max_); }

void Gauge::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect frame = rect().adjusted(0, 0, -1, -1);
    p.fillRect(frame, Qt::white);
    QRect bar = frame.adjusted(1, 1, 0, 0);
    bar.setWidth(barWidth());
    p.fillRect(bar, QColor(0, 0, 128));
    p.setPen(Qt::black);
    p.drawRect(frame);
    const QString text = QString::number(percent()) + "%";
    // The first pass is clipped to the filled bar and the second to the part right of it, so one
    // string changes colour where the bar ends.
    p.setClipRect(bar);
    p.setPen(Qt::white);
    p.drawText(frame, Qt::AlignCenter, text);
    p.setClipRect(frame.adjusted(bar.width() + 1, 0, 0, 0));
    p.setPen(Qt::black);
    p.drawText(frame, Qt::AlignCenter, text);
}

} // namespace strakon
