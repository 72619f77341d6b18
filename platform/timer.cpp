/*
 * Wraps a precise QTimer. SetInterval and SetEnabled clamp the running period to MinimumInterval
 * while Interval keeps the value asked for. Each timeout passes through tick, which restores that
 * period after a DelayNextTick and then hands OnTimer to RunFromEventLoop.
 */
#include "timer.h"

#include <algorithm>
#include <utility>

TTimer::TTimer(QObject *parent) : QObject(parent)
{
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(interval_);
    connect(&timer_, &QTimer::timeout, this, [this] { tick(); });
}

void TTimer::tick()
{
    // Back to the interval first: the handler may delay the next tick again.
    if (std::exchange(delayed_, false))
        timer_.start(std::max(interval_, MinimumInterval));
    RunFromEventLoop(OnTimer);
}

void TTimer::DelayNextTick(int milliseconds)
{
    // Ignored while stopped, so a delay never starts the timer.
    if (!timer_.isActive())
        return;
    delayed_ = true;
    timer_.start(std::max(milliseconds, 0));
}

void TTimer::SetInterval(int milliseconds)
{
    interval_ = milliseconds;
    timer_.setInterval(std::max(milliseconds, MinimumInterval));
}

void TTimer::SetEnabled(bool on)
{
    delayed_ = false;
    if (on)
        timer_.start(std::max(interval_, MinimumInterval));
    else
        timer_.stop();
}
