#pragma once

#include "scheduler.h"

#include <cstdint>
#include <vector>

// A discrete-event clock: time jumps from one due timer or alarm to the next,
// and they fire in the order they fall due. Runs days of the game in seconds,
// the same way every time.
class VirtualScheduler final : public Scheduler {
public:
    explicit VirtualScheduler(DateTime start);
    ~VirtualScheduler() override;

    DateTime preciseNow() const override { return now_; }
    std::unique_ptr<Timer> createTimer(std::function<void()> tick) override;
    std::unique_ptr<Timer> createSequenceTimer(std::function<Task<>()> tick) override;
    // An alarm is a timer that fires once: ordered with the timers by its
    // moment, and after those armed before it at the same moment.
    std::unique_ptr<Alarm> callAfter(int ms, std::function<void()> call) override;
    // Lets time pass inside a call, as a slow one would, firing nothing.
    void sleep(int ms);

    // Lets time pass until `until`, firing every timer that falls due on the
    // way at its moment.
    void runUntil(DateTime until);
    void runFor(std::int64_t ms) { runUntil(now_.addMilliseconds(ms)); }
    // Fires one due timer or alarm after the other while `waiting` holds;
    // false when it still held and nothing was due any more.
    bool runWhile(const std::function<bool()>& waiting);
    // Lets time pass until the ticks under way now have ended (a tick that is
    // a sequence may wait), as a test does before it changes the scene.
    void finishTicks();
    // Jumps the clock without firing anything, as when the program is closed.
    void jumpTo(DateTime moment) { now_ = moment; }
    // The moment the next timer falls due, or none when every timer is off.
    bool nextDue(DateTime* due) const;
    // Called before any timer ticks (for logs and checks), not when an alarm
    // calls: a sequence that goes on is seen at the next tick. May be empty.
    void setTickObserver(std::function<void()> observer) { observer_ = std::move(observer); }

private:
    class VTimer;
    friend class VTimer;
    VTimer* earliestDue(DateTime limit) const;
    // Fires `timer`, the clock at its moment when that is still ahead.
    void fire(VTimer* timer);

    DateTime now_;
    std::uint64_t fireOrder_ = 0; // orders timers due at the same moment
    std::uint64_t timerCount_ = 0;
    std::vector<VTimer*> timers_;
    std::function<void()> observer_;
};
