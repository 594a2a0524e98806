#pragma once

#include "task.h"

#include <algorithm>
#include <list>

// Sequences started from handlers (a click, a button), each going on as its
// waits end, however many run at once. Dropping the list cancels those still
// waiting.
class Sequences {
public:
    void start(Task<> sequence)
    {
        std::erase_if(jobs_, [](const Job& job) { return !job.running(); });
        Job job(std::move(sequence));
        if (job.running())
            jobs_.push_back(std::move(job));
    }
    // Whether any of them still waits.
    bool running() const
    {
        return std::any_of(jobs_.begin(), jobs_.end(), [](const Job& job) { return job.running(); });
    }
    // Cancels every sequence still waiting.
    void clear() { jobs_.clear(); }

private:
    std::list<Job> jobs_;
};
