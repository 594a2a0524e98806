#include "platform/delay.h"
#include "platform/virtual_scheduler.h"

#include <gtest/gtest.h>
#include <string>

namespace {

const DateTime kStart = DateTime::fromMilliseconds(46'000LL * DateTime::kMsPerDay);

TEST(VirtualScheduler, TimersFireInDueOrderAtTheirMoments)
{
    VirtualScheduler clock(kStart);
    std::string log;
    auto fast = clock.createTimer([&] { log += "f" + std::to_string(clock.preciseNow().milliseconds() - kStart.milliseconds()) + " "; });
    auto slow = clock.createTimer([&] { log += "s" + std::to_string(clock.preciseNow().milliseconds() - kStart.milliseconds()) + " "; });
    fast->setInterval(300);
    slow->setInterval(500);
    fast->start();
    slow->start();
    clock.runFor(1000);
    EXPECT_EQ(log, "f300 s500 f600 f900 s1000 ");
    EXPECT_EQ(clock.preciseNow(), kStart.addMilliseconds(1000));
}

TEST(VirtualScheduler, IntervalChangeRestartsAndDisableDropsTheTick)
{
    VirtualScheduler clock(kStart);
    int ticks = 0;
    auto t = clock.createTimer([&] { ++ticks; });
    t->setInterval(1000);
    t->start();
    clock.runFor(900);
    t->setInterval(1000); // counts afresh from 900
    clock.runFor(900);
    EXPECT_EQ(ticks, 0);
    clock.runFor(100);
    EXPECT_EQ(ticks, 1);
    t->start(); // already running: no restart
    clock.runFor(1000);
    EXPECT_EQ(ticks, 2);
    t->stop();
    clock.runFor(5000);
    EXPECT_EQ(ticks, 2);
}

// A tick that is a waiting sequence lets other timers fire in its middle,
// but never itself; once it has ended, its overdue timer fires at once.
TEST(VirtualScheduler, AWaitingTickLetsOthersRunButNotItself)
{
    VirtualScheduler clock(kStart);
    int inner = 0, outer = 0;
    auto other = clock.createTimer([&] { ++inner; });
    other->setInterval(100);
    other->start();
    auto self = clock.createSequenceTimer([&]() -> Task<> {
        ++outer;
        for (int i = 0; i < 10; ++i)
            co_await Delay(clock, 100);
    });
    self->setInterval(50);
    self->start();
    clock.runFor(1049);
    EXPECT_EQ(outer, 1);
    EXPECT_EQ(inner, 10);
    clock.runFor(1);
    EXPECT_EQ(outer, 2) << "due since 100 ms, it ticks as soon as its sequence ends at 1050 ms";
    self.reset(); // dropped in the middle of its sequence
    clock.runFor(2000);
    EXPECT_EQ(outer, 2);
}

TEST(VirtualScheduler, SleepAloneFiresNothing)
{
    VirtualScheduler clock(kStart);
    int ticks = 0;
    auto t = clock.createTimer([&] { ++ticks; });
    t->setInterval(10);
    t->start();
    clock.sleep(2000);
    EXPECT_EQ(ticks, 0);
    clock.runFor(0);
    EXPECT_EQ(ticks, 1) << "an overdue timer fires once";
}

} // namespace

namespace {

// An alarm calls once, at its moment among the timers' ticks (at one moment,
// whatever was armed first goes first), and never when it was dropped first.
TEST(VirtualScheduler, AlarmsCallOnceAmongTheTimers)
{
    VirtualScheduler clock(kStart);
    std::string log;
    const auto at = [&](const char* name) {
        return [&log, &clock, name] {
            log += name + std::to_string(clock.preciseNow().milliseconds() - kStart.milliseconds()) + " ";
        };
    };
    auto timer = clock.createTimer(at("t"));
    timer->setInterval(200);
    timer->start();
    const auto same = clock.callAfter(200, at("same"));
    const auto late = clock.callAfter(400, at("late"));
    const auto early = clock.callAfter(100, at("early"));
    auto dropped = clock.callAfter(300, at("dropped"));
    const auto now = clock.callAfter(0, at("now"));
    dropped.reset();
    clock.runFor(1000);
    EXPECT_EQ(log, "now0 early100 t200 same200 late400 t400 t600 t800 t1000 ");
}

// An alarm's call that drops the alarm, or arms another one, upsets nothing.
TEST(VirtualScheduler, AnAlarmMayBeDroppedByItsOwnCall)
{
    VirtualScheduler clock(kStart);
    int calls = 0;
    std::unique_ptr<Alarm> alarm;
    std::function<void()> again = [&] {
        ++calls;
        alarm = calls < 3 ? clock.callAfter(100, again) : nullptr;
    };
    alarm = clock.callAfter(100, again);
    clock.runFor(1000);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(alarm, nullptr);
    DateTime due;
    EXPECT_FALSE(clock.nextDue(&due));
}

} // namespace
