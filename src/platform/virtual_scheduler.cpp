/*
 * Each VTimer, timer or alarm, enters the owner's timers_ when made and leaves it when dropped.
 * The scheduler scans that list for the armed timer due first, moves the clock to its moment and
 * fires it. Ties go by order_, drawn from fireOrder_ whenever a timer is armed or fires. A timer
 * whose tick still runs is never due, so a sequence waiting on an alarm lets time pass without its
 * timer firing again.
 */
#include "virtual_scheduler.h"

#include "timer_tick.h"

#include <algorithm>

// A timer, or an alarm: a timer that fires once and is then off.
class VirtualScheduler::VTimer final : public Timer, public Alarm {
public:
    VTimer(VirtualScheduler& owner, TimerTick tick) : owner_(owner), tick_(std::move(tick)), once_(false), id_(owner.timerCount_++)
    {
        owner_.timers_.push_back(this);
    }
    VTimer(VirtualScheduler& owner, std::function<void()> call)
        : owner_(owner), call_(std::move(call)), once_(true), id_(owner.timerCount_++)
    {
        owner_.timers_.push_back(this);
    }
    ~VTimer() override { std::erase(owner_.timers_, this); }

    // Changing the interval of an enabled timer re-arms it from now.
    void setInterval(int ms) override
    {
        interval_ = ms;
        if (enabled_)
            arm();
    }
    int interval() const override { return interval_; }
    void setEnabled(bool enabled) override
    {
        // Enabling a timer that is already enabled leaves its moment alone; enabling a disabled
        // one arms it from now.
        if (enabled && !enabled_) {
            enabled_ = true;
            arm();
        } else if (!enabled) {
            enabled_ = false;
        }
    }
    bool isEnabled() const override { return enabled_; }
    // Runs a timer's tick at once without moving its moment; an alarm ignores this call.
    void tickNow() override
    {
        if (!once_)
            tick_.runIfIdle();
    }

    bool armedBefore(DateTime limit) const
    {
        // A timer with an interval of 0 or less is never due; an alarm is due even at 0 ms.
        return enabled_ && !tick_.running() && (once_ || interval_ > 0) && due_ <= limit;
    }
    bool firesBefore(const VTimer& other) const
    {
        return due_ != other.due_ ? due_ < other.due_ : order_ < other.order_;
    }
    DateTime due() const { return due_; }
    bool isAlarm() const { return once_; }
    bool ticking() const { return tick_.running(); }
    std::uint64_t ticks() const { return tick_.runs(); }
    std::uint64_t id() const { return id_; }

    void fire()
    {
        if (once_) {
            // The call may drop the alarm: nothing of it is touched after.
            enabled_ = false;
            const std::function<void()> call = std::move(call_);
            call();
            return;
        }
        // Due again one interval later, counted from now when the tick came late.
        due_ = due_.addMilliseconds(interval_);
        // With an interval of 1000 and a due moment of 1000, a sleep to 2500 makes the next moment
        // 2000, which is still past, so it becomes 3500: missed ticks are not caught up.
        if (due_ <= owner_.now_)
            due_ = owner_.now_.addMilliseconds(interval_);
        // Puts this timer behind the timers armed earlier for the same moment.
        order_ = owner_.fireOrder_++;
        tick_.runIfIdle(); // a timer is not due while its tick runs
    }

private:
    void arm()
    {
        // An alarm may fire at the current moment, but a timer waits at least 1 ms, so it cannot
        // fire over and over at one moment.
        due_ = owner_.now_.addMilliseconds(once_ ? std::max(interval_, 0) : std::max(interval_, 1));
        order_ = owner_.fireOrder_++;
    }

    VirtualScheduler& owner_;
    TimerTick tick_;             // a timer's
    std::function<void()> call_; // an alarm's
    const bool once_;
    const std::uint64_t id_; // tells timers apart after one of them is dropped
    int interval_ = 0;
    bool enabled_ = false;
    DateTime due_;
    std::uint64_t order_ = 0;
};

VirtualScheduler::VirtualScheduler(DateTime start) : now_(start) {}

VirtualScheduler::~VirtualScheduler() = default;

std::unique_ptr<Timer> VirtualScheduler::createTimer(std::function<void()> tick)
{
    return std::make_unique<VTimer>(*this, TimerTick(std::move(tick)));
}

std::unique_ptr<Timer> VirtualScheduler::createSequenceTimer(std::function<Task<>()> tick)
{
    return std::make_unique<VTimer>(*this, TimerTick(std::move(tick)));
}

std::unique_ptr<Alarm> VirtualScheduler::callAfter(int ms, std::function<void()> call)
{
    auto alarm = std::make_unique<VTimer>(*this, std::move(call));
    alarm->setInterval(ms);
    alarm->start();
    return alarm;
}

void VirtualScheduler::sleep(int ms)
{
    if (ms > 0)
        now_ = now_.addMilliseconds(ms);
}

VirtualScheduler::VTimer* VirtualScheduler::earliestDue(DateTime limit) const
{
    VTimer* best = nullptr;
    for (VTimer* t : timers_)
        if (t->armedBefore(limit) && (!best || t->firesBefore(*best)))
            best = t;
    return best;
}

void VirtualScheduler::fire(VTimer* timer)
{
    // The clock never goes back: a timer left overdue by sleep fires at the current moment.
    if (timer->due() > now_)
        now_ = timer->due();
    if (observer_ && !timer->isAlarm())
        observer_();
    timer->fire();
}

void VirtualScheduler::runUntil(DateTime until)
{
    // Timers armed by a tick along the way are found in later passes if they fall due by until.
    while (VTimer* t = earliestDue(until)) {
        fire(t);
    }
    // A sleep inside a tick may have carried the clock past until, and then that later time is
    // kept.
    if (now_ < until)
        now_ = until;
}

bool VirtualScheduler::nextDue(DateTime* due) const
{
    VTimer* t = earliestDue(DateTime::fromMilliseconds(INT64_MAX));
    if (t)
        *due = t->due();
    return t != nullptr;
}

void VirtualScheduler::finishTicks()
{
    struct UnderWay {
        std::uint64_t timer, tick;
    };
    // Each tick is known by its timer's id and run count, so a later tick of the same timer is not
    // waited for; the count cannot change while a tick runs.
    std::vector<UnderWay> underWay;
    for (const VTimer* t : timers_)
        if (t->ticking())
            underWay.push_back({t->id(), t->ticks()});
    runWhile([this, &underWay] {
        return std::any_of(timers_.begin(), timers_.end(), [&underWay](const VTimer* t) {
            return t->ticking() && std::any_of(underWay.begin(), underWay.end(), [t](const UnderWay& u) {
                       return u.timer == t->id() && u.tick == t->ticks();
                   });
        });
    });
}

bool VirtualScheduler::runWhile(const std::function<bool()>& waiting)
{
    while (waiting()) {
        VTimer* t = earliestDue(DateTime::fromMilliseconds(INT64_MAX));
        // Nothing is due, so no timer can change what waiting reports.
        if (!t)
            return false;
        fire(t);
    }
    return true;
}
