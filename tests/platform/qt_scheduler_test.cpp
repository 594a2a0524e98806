#include "platform/qt_scheduler.h"

#include <QEventLoop>
#include <gtest/gtest.h>
#include <string>

namespace {

// On the event loop an alarm calls once, in the order of the moments; one
// dropped before its moment never calls, and a call may drop its own alarm.
TEST(QtScheduler, AlarmsCallOnceInTheOrderOfTheirMoments)
{
    QtScheduler scheduler;
    QEventLoop loop;
    std::string log;
    std::unique_ptr<Alarm> last;
    const auto third = scheduler.callAfter(60, [&] { log += "third "; });
    const auto first = scheduler.callAfter(0, [&] { log += "first "; });
    auto dropped = scheduler.callAfter(10, [&] { log += "dropped "; });
    const auto second = scheduler.callAfter(30, [&] { log += "second "; });
    last = scheduler.callAfter(90, [&] {
        log += "last";
        last.reset();
        loop.quit();
    });
    dropped.reset();
    loop.exec();
    EXPECT_EQ(log, "first second third last");
    EXPECT_EQ(last, nullptr);
}

} // namespace
