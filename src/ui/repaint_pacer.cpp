/*
 * step processes pending non-input events, through now, only when the timer has never started or
 * is over 50 ms old; now always does.
 */
#include "ui/repaint_pacer.h"

#include <QCoreApplication>

namespace strakon {
namespace {

constexpr qint64 kRepaintMs = 50;

} // namespace

void RepaintPacer::now()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    sinceRepaint_.start();
    ++repaints_;
}

void RepaintPacer::step()
{
    if (!sinceRepaint_.isValid() || sinceRepaint_.hasExpired(kRepaintMs))
        now();
}

} // namespace strakon
