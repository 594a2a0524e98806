#pragma once

#include "scheduler.h"

// The scheduler of the running game: the wall clock and Qt timers.
class QtScheduler final : public Scheduler {
public:
    DateTime preciseNow() const override;
    std::unique_ptr<Timer> createTimer(std::function<void()> tick) override;
    std::unique_ptr<Timer> createSequenceTimer(std::function<Task<>()> tick) override;
    std::unique_ptr<Alarm> callAfter(int ms, std::function<void()> call) override;
    // Blocks without running events; a sleep ends early when the descriptor
    // given to wakeWhenReadable() has something to read, after running its
    // handler. So a stop request is not held up by a long sleep.
    void sleep(int ms) override;
    void runPendingEvents() override;

    void wakeWhenReadable(int fd, std::function<void()> handler);

private:
    int wakeFd_ = -1;
    std::function<void()> wakeHandler_;
};
