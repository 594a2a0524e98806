#pragma once

#include <functional>

// Ends the process when a stop request is not taken in time. A signal
// handler notes the request; a thread of its own then waits up to a limit
// for the user-interface thread to take it, and when it has not (the game is
// busy computing), runs `giveUp` on that thread and ends the process at
// once, without a save: the last save stays as it is. Once a request is
// taken, the watch is over. It lives until the process ends.
class StopWatchdog {
public:
    // The exit status of a process ended by the watchdog.
    static constexpr int kExitStatus = 1;

    StopWatchdog(int limitMs, std::function<void()> giveUp);
    StopWatchdog(const StopWatchdog&) = delete;
    StopWatchdog& operator=(const StopWatchdog&) = delete;

    // From a signal handler (async-signal-safe).
    void requested() const noexcept;
    // From the user-interface thread, when it handles the request.
    void taken() const noexcept;

private:
    int requests_[2] = {-1, -1};
    int takings_[2] = {-1, -1};
};
