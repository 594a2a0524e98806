/*
 * Checks the tray's status line against hand-set life states. Every case gets its own harness at a
 * fixed time and a fresh atelier, so no case sees another's state. doing puts him in the room at
 * an activity and step; outSince puts him out since a given moment for a number of minutes. The
 * last test follows a real outing to compare the promised return time with the actual homecoming.
 */
#include "app/tray_status.h"

#include "life/atelier.h"
#include "state/activities.h"
#include "state/atelier_watcher.h"
#include "support/atelier_fixture.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

TEST(TrayStatus, TellsWhatHeIsDoingFromHisLifeState)
{
    const DateTime now = AtelierHarness::at(2026, 6, 15, 19, 20);
    struct Case {
        const char* text;
        std::function<void(Atelier&)> set;
    };
    const auto doing = [](int act, int step = 1) {
        return [act, step](Atelier& a) {
            a.core.g.Inroom = 1;
            a.core.g.Act_no = act;
            a.core.g.ActStep = step;
        };
    };
    // Leaving at 19:20 for 285 minutes gives 0:05 the next day; leaving at 18:40 for 30 minutes
    // gives 19:10, already past at 19:20, which shows the soon-home text instead of a time.
    const auto outSince = [](DateTime left, int minutes) {
        return [left, minutes](Atelier& a) {
            a.core.g.Inroom = 0;
            a.core.g.Act_no = LeaveRoom;
            a.core.g.Act_end[LeaveRoom] = left;
            a.core.g.Out_Interval = minutes;
        };
    };
    // Activity 29 reads like no activity at all, and LieOnBed changes its text between step 1 and
    // step 3.
    const Case cases[] = {
        {"読書中", doing(ReadBookA)},
        {"読書中", doing(ReadBookB)},
        {"錬金術中", doing(Alchemy)},
        {"料理中", doing(Cook)},
        {"食事中", doing(Meal)},
        {"入浴中", doing(Bath)},
        {"ごろごろ中", doing(LieOnBed, 1)},
        {"うたた寝中", doing(LieOnBed, 3)},
        {"くつろぎ中", doing(NoActivity)},
        {"くつろぎ中", doing(29)},
        // He left at 19:10:40 for 30 minutes: the 30th minute begun is 19:40.
        {"外出中 — 19:40ごろ帰宅", outSince(now.addSeconds(-10 * 60 + 40), 30)},
        {"外出中 — 0:05ごろ帰宅", outSince(now, 285)},
        {"外出中 — まもなく帰宅", outSince(now.addMinutes(-40), 30)},
        {"会話中", [&](Atelier& a) {
             // A talk in its menu phase is shown instead of the activity underneath.
             doing(ReadBookA)(a);
             a.talk.Phase = TalkPhase::Menu;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        AtelierHarness h(now);
        Atelier& a = h.create();
        c.set(a);
        EXPECT_EQ(TrayStatusText(a), QString::fromUtf8(c.text));
    }
}

TEST(TrayStatus, AsleepInBedIsSleepByNightAndANapByDay)
{
    struct Case {
        int act, hour, minute;
        const char* text;
    };
    // The hour alone decides, whichever bed act is set: 19:00 up to 6:59 reads as sleep, and 7:00
    // up to 18:59 reads as a nap.
    const Case cases[] = {
        {NapOnBed, 23, 25, "睡眠中"},   {SleepInBed, 14, 5, "昼寝中"}, {SleepInBed, 6, 59, "睡眠中"},
        {NapOnBed, 7, 0, "昼寝中"},     {SleepInBed, 18, 59, "昼寝中"}, {NapOnBed, 19, 0, "睡眠中"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        AtelierHarness h(AtelierHarness::at(2026, 6, 15, c.hour, c.minute));
        Atelier& a = h.create();
        a.core.g.Inroom = 1;
        a.core.g.Act_no = c.act;
        a.core.g.ActStep = 1;
        EXPECT_EQ(TrayStatusText(a), QString::fromUtf8(c.text)) << c.hour << ":" << c.minute;
    }
}

// Notes the moment he comes home.
struct HomecomingClock final : AtelierWatcher {
    explicit HomecomingClock(VirtualScheduler& clock) : clock_(clock) {}
    void activityStarted(int) override {}
    void activityEnded(int) override {}
    void walkStarted(QPoint, QPoint) override {}
    void stepped(QPoint, int) override {}
    void wentOut(int) override {}
    // Only cameHome records anything; every other notification is ignored.
    void cameHome() override { home = clock_.now(); }
    void saved(int) override {}
    DateTime home;

private:
    VirtualScheduler& clock_;
};

TEST(TrayStatus, TheHomecomingTimeIsTheOneHeKeeps)
{
    AtelierHarness h;
    ASSERT_TRUE(h.startDuringALongOuting(AtelierHarness::at(2026, 6, 15, 14, 40, 30)));
    EXPECT_EQ(TrayStatusText(h.a()), QStringLiteral("外出中 — 19:40ごろ帰宅"));
    HomecomingClock seen(h.clock());
    h.a().core.watcher = &seen;
    // Running on to 19:45 lets the homecoming happen, whose hour and minute must equal the 19:40
    // shown in the tray at the start.
    h.clock().runUntil(AtelierHarness::at(2026, 6, 15, 19, 45));
    EXPECT_EQ(seen.home.hour(), 19);
    EXPECT_EQ(seen.home.minute(), 40);
    // seen is a local destroyed before h, so the watcher pointer is cleared first and the atelier
    // is left holding no pointer to a dead object.
    h.a().core.watcher = nullptr;
}

} // namespace
