/*
 * Wraps a QTimer whose timeouts call Tick inside AtEventBoundary while the timer is enabled.
 * setInterval and setEnabled only store their values and let apply() start or stop the QTimer.
 */
#include "platform/timer.h"

#include "platform/errors.h"

#include <QTimer>

namespace platform {

Timer::Timer(QString name, int interval) : name_(std::move(name)), timer_(new QTimer), interval_(interval)
{
    timer_->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer_, &QTimer::timeout, timer_, [this] {
        AtEventBoundary({&name_, "Timer"}, [&] {
            if (enabled_ && Tick)
                Tick();
        });
    });
}

Timer::~Timer() { delete timer_; }

void Timer::setInterval(int ms)
{
    if (ms < 0 || ms > 65535)
        raise(err::InvalidPropertyValue);
    // An unchanged interval returns early, so the running count is not restarted.
    if (ms == interval_)
        return;
    interval_ = ms;
    apply();
}

void Timer::setEnabled(bool v)
{
    if (v == enabled_)
        return; // enabling a running timer changes nothing
    enabled_ = v;
    apply();
}

void Timer::apply()
{
    // An interval of 0 stops the timer even while it is enabled.
    if (enabled_ && interval_ > 0)
        timer_->start(interval_);
    else
        timer_->stop();
}

} // namespace platform
