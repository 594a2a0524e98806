#pragma once

#include "platform/task.h"
#include "platform/virtual_scheduler.h"

#include <QEventLoop>
#include <optional>
#include <gtest/gtest.h>

namespace runtoend {

template <typename T>
Task<void> keep(Task<T> task, std::optional<T>& result)
{
    result.emplace(co_await std::move(task));
}

// A sequence without a result, as a task whose result tells it ended.
inline Task<bool> ended(Task<void> task)
{
    co_await std::move(task);
    co_return true;
}

} // namespace runtoend

// Runs `task` to its end on the virtual clock, letting time pass from one due
// timer to the next, and gives its result; the ticks under way when it ends
// (a walk's step it set going, say) end too. A task that can never end (it
// waits and nothing is due) fails the test.
template <typename T>
T RunToEnd(VirtualScheduler& clock, Task<T> task)
{
    std::optional<T> result;
    const Job job(runtoend::keep(std::move(task), result));
    if (!clock.runWhile([&job] { return job.running(); }) || !result) {
        ADD_FAILURE() << "the task waits for something that never comes";
        return T{};
    }
    clock.finishTicks();
    return *result;
}

// The same for a sequence without a result.
inline void RunToEnd(VirtualScheduler& clock, Task<void> task) { RunToEnd(clock, runtoend::ended(std::move(task))); }

// The same on Qt's event loop and the wall clock.
template <typename T>
T RunToEnd(Task<T> task)
{
    std::optional<T> result;
    QEventLoop loop;
    const Job job(runtoend::keep(std::move(task), result), [&loop] { loop.quit(); });
    if (job.running())
        loop.exec();
    return result.value_or(T{});
}
