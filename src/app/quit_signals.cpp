/*
 * Turns stop signals into a call on the event loop. The handler writes a byte into one end of a
 * socket pair and tells the watchdog; a socket notifier on the other end reads it on the
 * user-interface thread, tells the watchdog the request was taken and runs onQuit.
 */
#include "quit_signals.h"

#include "platform/stop_watchdog.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int signalPipe[2] = {-1, -1};
// Lives as long as the process.
const StopWatchdog* watchdog = nullptr;

void onSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[0], &byte, 1);
    if (watchdog)
        watchdog->requested();
}

} // namespace

void CatchQuitSignals(std::function<void()> onQuit, std::function<void()> onTooBusy)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0)
        return;
    watchdog = new StopWatchdog(kStopAnswerLimitMs, std::move(onTooBusy));
    // The catcher lives as long as the application.
    auto* notifier = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, [notifier, onQuit = std::move(onQuit)] {
        watchdog->taken();
        // The notifier is disabled after the first byte, so onQuit runs at most once.
        notifier->setEnabled(false);
        char byte;
        [[maybe_unused]] const ssize_t got = ::read(signalPipe[1], &byte, 1);
        onQuit();
    });
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int sig : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(sig, &action, nullptr);
}
