#pragma once

#include "scheduler.h"

// The scheduler of the running game: the wall clock and Qt timers.
class QtScheduler final : public Scheduler {
public:
    DateTime preciseNow() const override;
    std::unique_ptr<Timer> createTimer(std::function<void()> tick) override;
    std::unique_ptr<Timer> createSequenceTimer(std::function<Task<>()> tick) override;
    std::unique_ptr<Alarm> callAfter(int ms, std::function<void()> call) override;
};
