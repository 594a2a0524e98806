#include "life/activity.h"
#include "life_fixture.h"
#include "render/bookshelf.h"
#include "state/persistence.h"

#include <gtest/gtest.h>

namespace {

// The program was closed and is started again: what Porun was doing goes
// on, or is over, by the time away.
class CatchUp : public ::testing::Test {
protected:
    Atelier& startAt(DateTime moment)
    {
        h.clock().jumpTo(moment);
        EXPECT_TRUE(h.start());
        h.a().watcher = &seen;
        return h.a();
    }

    AtelierHarness h;
    LifeRecorder seen;
    const DateTime closed = AtelierHarness::at(2026, 6, 15, 14, 0);
};

TEST_F(CatchUp, AfterADayAwayPorunComesHomeAtTheFirstCheck)
{
    h.saveClosedAtelier(closed, [&](GameState& g) {
        g.Inroom = 0;
        g.Act_no = LeaveRoom;
        g.Out_Interval = 120;
        g.Act_end[LeaveRoom] = closed.addMinutes(-30);
    });
    startAt(closed.addMinutes(24 * 60));
    h.clock().runFor(9'990);
    EXPECT_EQ(seen.homecomings, 0);
    h.clock().runFor(10);
    EXPECT_EQ(seen.homecomings, 1);
    h.clock().runFor(5'000);
    ASSERT_FALSE(seen.started.empty());
    EXPECT_EQ(seen.started.front(), EnterRoom);
}

TEST_F(CatchUp, ABathCutShortByTheCloseGoesOnAndEndsInDressing)
{
    h.saveClosedAtelier(closed, [](GameState& g) { g.Act_no = Bath; });
    Atelier& a = startAt(closed.addMinutes(3));
    EXPECT_EQ(a.g.RoomPosition, QPoint(480, 890));
    EXPECT_EQ(a.room.ClothesOff, 1);
    const DateTime limit = a.Now().addMinutes(120);
    while (a.g.Act_no != Dress && a.Now() < limit)
        h.clock().runFor(1000);
    ASSERT_EQ(a.g.Act_no, Dress);
    ASSERT_FALSE(seen.started.empty());
    EXPECT_EQ(seen.started.front(), Bath) << "the bath began again from its first step";
    EXPECT_GT(a.g.Act_end[Bath], closed.addMinutes(3));
}

TEST_F(CatchUp, AResumedBookWithoutItsReadingGoesBackOnTheShelf)
{
    h.saveClosedAtelier(closed, [](GameState& g) {
        g.Act_no = ReadBookA;
        g.Book_idx = 2;
    });
    Atelier& a = startAt(closed.addMinutes(5));
    const QRect place = ShelfPlace(a.g, 2);
    ASSERT_EQ(a.room.main.copy(place), a.room.back.copy(place)) << "the book is away while he reads";
    h.clock().runFor(100);
    EXPECT_EQ(a.g.Book_idx, 0);
    EXPECT_EQ(a.room.main.copy(place), a.room.book[3].copy(0, 0, place.width(), place.height()));
    EXPECT_EQ(a.g.Shelf[2].read, 0);
    EXPECT_TRUE(a.timers.move_timer->isEnabled()) << "he chose what to do next";
}

} // namespace
