#include "virtual_scheduler.h"

#include <QCoreApplication>
#include <algorithm>

class VirtualScheduler::VTimer final : public Timer {
public:
    VTimer(VirtualScheduler& owner, std::function<void()> tick) : owner_(owner), tick_(std::move(tick)) {}
    ~VTimer() override { std::erase(owner_.timers_, this); }

    void setInterval(int ms) override
    {
        interval_ = ms;
        if (enabled_)
            arm();
    }
    int interval() const override { return interval_; }
    void setEnabled(bool enabled) override
    {
        if (enabled && !enabled_) {
            enabled_ = true;
            arm();
        } else if (!enabled) {
            enabled_ = false;
        }
    }
    bool isEnabled() const override { return enabled_; }

    bool armedBefore(DateTime limit) const { return enabled_ && !inTick_ && interval_ > 0 && due_ <= limit; }
    bool firesBefore(const VTimer& other) const
    {
        return due_ != other.due_ ? due_ < other.due_ : order_ < other.order_;
    }
    DateTime due() const { return due_; }

    void fire()
    {
        // Due again one interval later, counted from now when the tick came late.
        due_ = due_.addMilliseconds(interval_);
        if (due_ <= owner_.now_)
            due_ = owner_.now_.addMilliseconds(interval_);
        order_ = owner_.sequence_++;
        if (!tick_)
            return;
        inTick_ = true;
        tick_();
        inTick_ = false;
    }

private:
    void arm()
    {
        due_ = owner_.now_.addMilliseconds(std::max(interval_, 1));
        order_ = owner_.sequence_++;
    }

    VirtualScheduler& owner_;
    std::function<void()> tick_;
    int interval_ = 0;
    bool enabled_ = false;
    bool inTick_ = false;
    DateTime due_;
    std::uint64_t order_ = 0;
};

VirtualScheduler::VirtualScheduler(DateTime start) : now_(start) {}

VirtualScheduler::~VirtualScheduler() = default;

std::unique_ptr<Timer> VirtualScheduler::createTimer(std::function<void()> tick)
{
    auto timer = std::make_unique<VTimer>(*this, std::move(tick));
    timers_.push_back(timer.get());
    return timer;
}

void VirtualScheduler::sleep(int ms)
{
    if (ms > 0)
        now_ = now_.addMilliseconds(ms);
}

VirtualScheduler::VTimer* VirtualScheduler::earliestDue(DateTime limit, const std::vector<VTimer*>& skip) const
{
    VTimer* best = nullptr;
    for (VTimer* t : timers_)
        if (t->armedBefore(limit) && (!best || t->firesBefore(*best)) && std::find(skip.begin(), skip.end(), t) == skip.end())
            best = t;
    return best;
}

void VirtualScheduler::fire(VTimer* timer)
{
    if (observer_)
        observer_();
    timer->fire();
}

void VirtualScheduler::runPendingEvents()
{
    // Qt's own events (painting, network replies) still arrive on their way.
    QCoreApplication::processEvents();
    // Each timer that is due now fires once, the earliest first.
    std::vector<VTimer*> fired;
    while (VTimer* t = earliestDue(now_, fired)) {
        fired.push_back(t);
        fire(t);
    }
}

void VirtualScheduler::runUntil(DateTime until)
{
    while (VTimer* t = earliestDue(until)) {
        if (t->due() > now_)
            now_ = t->due();
        fire(t);
    }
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
