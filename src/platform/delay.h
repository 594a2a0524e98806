#pragma once

#include "platform/scheduler.h"

#include <coroutine>
#include <memory>

// Waiting `ms` milliseconds in a sequence (task.h): `co_await Delay(scheduler,
// ms)` returns to the event loop and goes on when the scheduler's alarm
// calls. A wait of 0 or less goes on at once.
class [[nodiscard]] Delay {
public:
    Delay(Scheduler& scheduler, int ms) : scheduler_(scheduler), ms_(ms) {}
    Delay(const Delay&) = delete;
    Delay& operator=(const Delay&) = delete;

    bool await_ready() const noexcept { return ms_ <= 0; }
    void await_suspend(std::coroutine_handle<> waiting)
    {
        alarm_ = scheduler_.callAfter(ms_, [waiting] { waiting.resume(); });
    }
    void await_resume() const noexcept {}

private:
    Scheduler& scheduler_;
    const int ms_;
    std::unique_ptr<Alarm> alarm_; // dropped with the waiting sequence, which cancels the wait
};
