#pragma once

#include "task.h"

#include <cstdint>
#include <functional>
#include <utility>

// What a timer runs when it fires: a plain call, or a sequence that may wait
// (task.h). It is running from the call's start to its return, or to the
// sequence's end; a timer does not fire while its tick runs. Dropping the
// tick cancels a sequence where it waits.
class TimerTick {
public:
    TimerTick() = default;
    explicit TimerTick(std::function<void()> call) : call_(std::move(call)) {}
    explicit TimerTick(std::function<Task<>()> sequence) : sequence_(std::move(sequence)) {}

    bool empty() const { return !call_ && !sequence_; }
    bool running() const { return starting_ || job_.running(); }
    // How many ticks were run.
    std::uint64_t runs() const { return runs_; }

    // Runs the tick unless it runs already (or is empty).
    void runIfIdle()
    {
        if (!running() && !empty())
            run();
    }

private:
    void run()
    {
        ++runs_;
        starting_ = true; // up to the sequence's first wait, or the call's end
        if (sequence_)
            job_ = Job(sequence_());
        else if (call_)
            call_();
        starting_ = false;
    }

    std::function<void()> call_;
    std::function<Task<>()> sequence_;
    Job job_; // the sequence of the last tick
    bool starting_ = false;
    std::uint64_t runs_ = 0;
};
