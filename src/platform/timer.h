#pragma once
// A timer: Interval (ms) and Enabled. Enabling a running timer changes
// nothing; a new interval restarts the count. Tests call the handler directly.
#include <QString>
#include <functional>

class QTimer;

namespace platform {

class Timer {
public:
    explicit Timer(QString name, int interval = 0);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    const QString& Name() const { return name_; }
    int Interval() const { return interval_; }
    void setInterval(int ms);
    bool Enabled() const { return enabled_; }
    void setEnabled(bool v);

    std::function<void()> Tick;

private:
    void apply();
    QString name_;
    QTimer* timer_;
    int interval_;
    bool enabled_ = false;
};

} // namespace platform
