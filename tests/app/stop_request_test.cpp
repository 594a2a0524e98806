#include "app/quit_signals.h"

#include "app/main_window.h"
#include "app/save_report.h"
#include "life/atelier.h"
#include "platform/delay.h"
#include "platform/qt_scheduler.h"
#include "platform/stop_watchdog.h"
#include "support/atelier_fixture.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QThread>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A stop signal reaches the game also while a sequence waits (a pause or a
// waited sound): the wait returns to the event loop, where it is taken.
TEST(StopRequest, AStopSignalIsTakenWhileASequenceWaits)
{
    QtScheduler scheduler;
    QEventLoop loop;
    int stops = 0;
    CatchQuitSignals(
        [&] {
            ++stops;
            loop.quit();
        },
        [] {});
    const Job pausing([](Scheduler& clock) -> Task<> { co_await Delay(clock, 60'000); }(scheduler));
    const auto giveUp = scheduler.callAfter(10'000, [&loop] { loop.quit(); });
    ::raise(SIGTERM);
    loop.exec();
    EXPECT_EQ(stops, 1);
    EXPECT_TRUE(pausing.running()) << "taken in the middle of the pause, which goes on";

    const auto later = scheduler.callAfter(50, [&loop] { loop.quit(); });
    loop.exec();
    EXPECT_EQ(stops, 1) << "once handled, the signal does not come again";
}

// The game computing without end, never back in its event loop: a stop
// request still ends it soon, without a save, and the next start tells why.
TEST(StopRequest, AGameTooBusyToAnswerEndsWithoutASaveAndSaysWhy)
{
    AtelierHarness h;
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t game = fork();
    ASSERT_NE(game, -1);
    if (game == 0) {
        if (!h.start())
            _exit(2);
        Atelier& a = h.a();
        CatchQuitSignals([&a] { Shutdown(a, Audience::Log); }, [&a] { ReportStopWithoutSave(a); });
        [[maybe_unused]] const ssize_t told = ::write(ready[1], "r", 1);
        for (volatile bool computing = true; computing;) {
        }
    }
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    ::kill(game, SIGTERM);
    // A generous bound of this test's own: the game is meant to end well
    // within it.
    int status = 0;
    for (int waited = 0; waited < 600 && ::waitpid(game, &status, WNOHANG) == 0; ++waited)
        QThread::msleep(50);
    if (::waitpid(game, &status, WNOHANG) == 0) {
        ::kill(game, SIGKILL);
        ::waitpid(game, &status, 0);
        FAIL() << "the stop request was not handled";
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == StopWatchdog::kExitStatus) << status;
    EXPECT_FALSE(QFileInfo::exists(h.dataFile(QStringLiteral("book")))) << "no save was begun";

    ASSERT_TRUE(h.start());
    const auto& messages = h.vp().desktop.messages;
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.contains(QStringLiteral("保存せずに終了しました"))) << messages[0].text.toStdString();
}

} // namespace
