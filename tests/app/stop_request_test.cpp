#include "app/quit_signals.h"

#include "platform/qt_scheduler.h"

#include <QCoreApplication>
#include <csignal>
#include <gtest/gtest.h>

namespace {

// A stop signal reaches the game also while it sleeps without running
// events: in a waited sound, or in the sleep of a pause.
TEST(StopRequest, ASleepEndsForAStopSignal)
{
    QtScheduler scheduler;
    bool sleeping = false;
    int stops = 0, stopsWhileSleeping = 0;
    CatchQuitSignals(scheduler, [&] {
        ++stops;
        if (sleeping)
            ++stopsWhileSleeping;
    });
    ::raise(SIGTERM);
    sleeping = true;
    scheduler.sleep(60'000);
    sleeping = false;
    EXPECT_EQ(stopsWhileSleeping, 1);

    scheduler.sleep(20);
    EXPECT_EQ(stops, 1) << "once handled, the signal does not end later sleeps";
}

} // namespace
