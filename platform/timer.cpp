#include "timer.h"

#include <algorithm>

TTimer::TTimer(QObject *parent) : QObject(parent)
{
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(interval_);
    connect(&timer_, &QTimer::timeout, this, [this] { RunFromEventLoop(OnTimer); });
}

void TTimer::SetInterval(int milliseconds)
{
    interval_ = milliseconds;
    timer_.setInterval(std::max(milliseconds, MinimumInterval));
}

void TTimer::SetEnabled(bool on)
{
    if (on)
        timer_.start();
    else
        timer_.stop();
}
