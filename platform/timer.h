#pragma once
// A timer whose ticks enter OnTimer through the event loop. Like a desktop
// system's window timer, it delivers no faster than the system clock tick of
// 1/64 s, whatever shorter interval is asked for: a 1 ms request must not
// keep an idle program busy.
#include "application.h"

#include <QObject>
#include <QTimer>

class TTimer : public QObject {
    Q_OBJECT
public:
    static constexpr int MinimumInterval = 16;

    explicit TTimer(QObject *parent = nullptr);
    int Interval() const { return interval_; }
    void SetInterval(int milliseconds);
    bool Enabled() const { return timer_.isActive(); }
    void SetEnabled(bool on);
    int EffectiveInterval() const { return timer_.interval(); }
    // Lets the next tick come after the given milliseconds instead of the
    // interval, for a handler that knows nothing will change before then;
    // later ticks keep to the interval unless the handler says so again.
    void DelayNextTick(int milliseconds);
    TNotifyEvent OnTimer;

private:
    void tick();
    QTimer timer_;
    int interval_ = 1000;
    bool delayed_ = false;
};
