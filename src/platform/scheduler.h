#pragma once

#include "date_time.h"
#include "task.h"

#include <functional>
#include <memory>

// A timer of the user-interface thread, as the game's windows use them: an
// interval in milliseconds and an enabled flag. Changing the interval of a
// running timer starts its count afresh. A tick never re-enters itself: while
// a tick runs, and while the sequence a tick started waits, the same timer
// does not fire. The ticks it missed meanwhile are one tick, given as soon as
// the sequence has ended on the virtual clock and at the timer's next period
// on Qt's.
class Timer {
public:
    virtual ~Timer() = default;
    virtual void setInterval(int ms) = 0;
    virtual int interval() const = 0;
    // Enabling a running timer changes nothing; disabling drops a due tick.
    virtual void setEnabled(bool enabled) = 0;
    virtual bool isEnabled() const = 0;

    void start() { setEnabled(true); }
    void stop() { setEnabled(false); }
    // Runs the tick at once, as if the timer had fallen due, unless a tick
    // runs already; the moment the timer falls due next stays as it was.
    virtual void tickNow() = 0;
};

// A call that the scheduler makes once, when its moment has come. Dropping
// the alarm before then cancels the call; the call itself may drop it.
class Alarm {
public:
    virtual ~Alarm() = default;
};

// Time and waiting. Every clock reading, timer and alarm of the game goes
// through one Scheduler: the real one on Qt, or the virtual one in which time
// jumps ahead (tests and the life simulator). Nothing waits inside a call: a
// sequence that waits returns to the event loop (task.h, delay.h).
class Scheduler {
public:
    virtual ~Scheduler() = default;
    // The present moment, to the millisecond.
    virtual DateTime preciseNow() const = 0;
    // The present moment as the game reads it: in whole seconds.
    DateTime now() const { return preciseNow().wholeSeconds(); }
    // A timer whose tick is empty runs without doing anything.
    virtual std::unique_ptr<Timer> createTimer(std::function<void()> tick) = 0;
    // A timer whose tick is a sequence (task.h) that may wait; the timer is
    // held from the tick's start to the sequence's end. Dropping the timer
    // cancels the sequence where it waits.
    virtual std::unique_ptr<Timer> createSequenceTimer(std::function<Task<>()> tick) = 0;
    // Calls `call` once, `ms` milliseconds from now (at the next turn of
    // the event loop when `ms` is 0 or less).
    virtual std::unique_ptr<Alarm> callAfter(int ms, std::function<void()> call) = 0;
};
