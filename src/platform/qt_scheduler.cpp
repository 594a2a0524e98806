/*
 * Builds the game's clock, repeating timers and one-off alarms on Qt. Both kinds of timer
 * callback, plain and Task-returning, are wrapped in a TimerTick, and each firing of the QTimer
 * goes through tickNow to the tick's runIfIdle. An alarm holds no timer of its own: Qt's single
 * shot keeps the pending call, aimed at a QObject that dies with the alarm.
 */
#include "qt_scheduler.h"

#include "timer_tick.h"

#include <QDateTime>
#include <QTimer>
#include <algorithm>

namespace {

class QtTimer final : public Timer {
public:
    explicit QtTimer(TimerTick tick) : tick_(std::move(tick))
    {
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, [this] { tickNow(); });
    }
    void tickNow() override { tick_.runIfIdle(); }
    void setInterval(int ms) override
    {
        timer_.setInterval(ms);
        // An active timer is restarted so the new interval counts from this moment; a stopped one
        // stays stopped.
        if (timer_.isActive())
            timer_.start();
    }
    int interval() const override { return timer_.interval(); }
    void setEnabled(bool enabled) override
    {
        // Enabling a timer that already runs leaves its countdown alone rather than restarting it.
        if (enabled && !timer_.isActive())
            timer_.start();
        else if (!enabled)
            timer_.stop();
    }
    bool isEnabled() const override { return timer_.isActive(); }

private:
    QTimer timer_;
    TimerTick tick_;
};

// A single shot of Qt's aimed at an object of the alarm's own: the shot
// outlives the alarm and finds nobody to call when the alarm was dropped.
class QtAlarm final : public Alarm {
public:
    QtAlarm(int ms, std::function<void()> call)
    {
        // A negative delay is clamped to zero, so the call comes on a later pass of the event
        // loop.
        QTimer::singleShot(std::max(ms, 0), Qt::PreciseTimer, &target_, std::move(call));
    }

private:
    QObject target_;
};

} // namespace

DateTime QtScheduler::preciseNow() const { return DateTime::fromLocal(QDateTime::currentDateTime()); }

std::unique_ptr<Timer> QtScheduler::createTimer(std::function<void()> tick)
{
    return std::make_unique<QtTimer>(TimerTick(std::move(tick)));
}

std::unique_ptr<Timer> QtScheduler::createSequenceTimer(std::function<Task<>()> tick)
{
    return std::make_unique<QtTimer>(TimerTick(std::move(tick)));
}

std::unique_ptr<Alarm> QtScheduler::callAfter(int ms, std::function<void()> call)
{
    return std::make_unique<QtAlarm>(ms, std::move(call));
}
