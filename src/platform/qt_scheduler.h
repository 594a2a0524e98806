#pragma once

#include "scheduler.h"

// The scheduler of the running game: the wall clock and Qt timers.
class QtScheduler final : public Scheduler {
public:
    DateTime preciseNow() const override;
    std::unique_ptr<Timer> createTimer(std::function<void()> tick) override;
    void sleep(int ms) override;
    void runPendingEvents() override;
};
