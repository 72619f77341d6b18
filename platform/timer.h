#pragma once
// A timer whose ticks enter OnTimer through the event loop. Like the
// platform's timer, it delivers no faster than every 10 ms whatever interval
// is asked for.
#include "application.h"

#include <QObject>
#include <QTimer>

class TTimer : public QObject {
    Q_OBJECT
public:
    static constexpr int MinimumInterval = 10;

    explicit TTimer(QObject *parent = nullptr);
    int Interval() const { return interval_; }
    void SetInterval(int milliseconds);
    bool Enabled() const { return timer_.isActive(); }
    void SetEnabled(bool on);
    int EffectiveInterval() const { return timer_.interval(); }
    TNotifyEvent OnTimer;

private:
    QTimer timer_;
    int interval_ = 1000;
};
