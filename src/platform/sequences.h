#pragma once

#include "task.h"

#include <deque>

// Sequences started from handlers (a click, a button, a timer's tick), run
// one at a time in the order they came: each begins once the one before has
// ended, so none runs beside another and none is dropped. Dropping the list
// cancels the one under way and those not begun.
class Sequences {
public:
    void start(Task<> sequence)
    {
        waiting_.push_back(std::move(sequence));
        if (!starting_ && !current_.running())
            startNext();
    }
    // Whether one of them is under way or waits for its turn.
    bool running() const { return current_.running() || !waiting_.empty(); }
    // Cancels the one under way and those not begun.
    void clear()
    {
        waiting_.clear();
        current_ = Job();
    }

private:
    void startNext()
    {
        // One that ends without waiting ends within its Job's making: the
        // loop starts the next then.
        starting_ = true;
        while (!current_.running() && !waiting_.empty()) {
            Task<> next = std::move(waiting_.front());
            waiting_.pop_front();
            current_ = Job(std::move(next), [this] {
                if (!starting_)
                    startNext();
            });
        }
        starting_ = false;
    }

    std::deque<Task<>> waiting_;
    Job current_;
    bool starting_ = false; // within startNext
};
