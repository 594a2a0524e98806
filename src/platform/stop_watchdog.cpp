#include "stop_watchdog.h"

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <thread>
#include <unistd.h>

namespace {

void note(int fd) noexcept
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(fd, &byte, 1);
}

// Blocks until `fd` has a byte to read, at most `limitMs` (for ever when
// negative); true when it came.
bool await(int fd, int limitMs)
{
    pollfd ready{fd, POLLIN, 0};
    int got;
    while ((got = ::poll(&ready, 1, limitMs)) < 0 && errno == EINTR) {
    }
    return got > 0;
}

} // namespace

StopWatchdog::StopWatchdog(int limitMs, std::function<void()> giveUp)
{
    if (::pipe2(requests_, O_CLOEXEC | O_NONBLOCK) != 0 || ::pipe2(takings_, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    // The thread is never joined: it ends with the process.
    std::thread([requests = requests_[0], takings = takings_[0], limitMs, giveUp = std::move(giveUp)] {
        if (!await(requests, -1) || await(takings, limitMs))
            return;
        giveUp();
        ::_exit(kExitStatus);
    }).detach();
}

void StopWatchdog::requested() const noexcept { note(requests_[1]); }

void StopWatchdog::taken() const noexcept { note(takings_[1]); }
