/*
 * Runs whole chains of Porun's activities on the test clock with the real timers. Each chain
 * starts from a walk set up by walkTo, and time is stepped until a condition holds. The recorder
 * seen logs each activity started and each walk with its ends. The tests compare those sequences
 * with the room's pixels and state for sleep, bath, the lantern, an outing and homecoming, and
 * fetching books with or without the magic hand. A last test checks which activity numbers have
 * handlers.
 */
#include "life/activity.h"
#include "life/choose_next_act.h"
#include "life/outing.h"
#include "life/walk.h"
#include "render/bookshelf.h"
#include "render/compositor.h"
#include "render/room_items.h"

#include "life_fixture.h"
#include "support/run_to_end.h"

#include <gtest/gtest.h>

namespace {

// The chains of activities that follow one another on their own, run on
// the real timers.
class Chains : public LifeTest {
protected:
    // Sound is switched off for every chain.
    Chains() { a.core.g.Sound_use = 0; }

    // Sends Porun from `from` to `to` for activity `act`, as a handler would.
    void walkTo(QPoint from, QPoint to, int act)
    {
        // Each walk starts at step 0 with its sprites reloaded, whatever the last chain left
        // behind.
        a.core.g.RoomPosition = from;
        a.core.life.Destination = to;
        a.core.g.Act_no = act;
        a.core.g.ActStep = 0;
        LoadWalkSprites(a.stage);
        StartWalk(a.core);
    }
    // Lets time pass a second at a time until `done` holds; false when it
    // did not within `hours`.
    bool runUntil(const std::function<bool()>& done, int hours = 6)
    {
        const DateTime limit = a.core.Now().addMinutes(hours * 60);
        while (!done() && a.core.Now() < limit)
            h.clock().runFor(1000);
        return done();
    }
    std::vector<int> started(size_t n) const
    {
        // Returns at most n entries, fewer when fewer activities have started.
        return {seen.started.begin(), seen.started.begin() + std::min(n, seen.started.size())};
    }
};

TEST_F(Chains, SleepUndressesSleepsDressesAndEndsWithTheBedsideRoutine)
{
    walkTo({480, 410}, {480, 610}, Undress);
    // A value of 0 means sleep, not a bath, follows the undressing.
    a.core.life.UndressForBath = 0;
    ASSERT_TRUE(runUntil([&] { return seen.started.size() >= 2; }));
    EXPECT_EQ(a.core.g.Act_no, SleepInBed);
    EXPECT_EQ(a.stage.room.ClothesOff, 1) << "his clothes lie on the floor while he sleeps";
    EXPECT_EQ(a.core.g.RoomPosition, QPoint(480, 410));

    // The fifth walk is the one after the bedside routine; up to 12 hours are allowed for the
    // sleep to end.
    ASSERT_TRUE(runUntil([&] { return seen.walks.size() >= 5; }, 12)) << "the choice after the routine";
    EXPECT_EQ(started(4), (std::vector<int>{Undress, SleepInBed, Dress, BedsideRoutine}));
    EXPECT_EQ(a.stage.room.ClothesOff, 0);
    EXPECT_EQ(seen.walks[2].from, QPoint(480, 410));
    EXPECT_EQ(seen.walks[2].to, QPoint(480, 610)) << "he dresses below the room";
    EXPECT_EQ(seen.walks[3].to, QPoint(480, 410)) << "and goes back to the bedside for the routine";
    EXPECT_EQ(seen.walks[4].from, QPoint(480, 410));
}

TEST_F(Chains, BathUndressesBathesDressesAndClimbsBackBeforeTheChoice)
{
    const DateTime began = a.core.Now();
    walkTo({480, 490}, {480, 610}, Undress);
    a.core.life.UndressForBath = 1;
    ASSERT_TRUE(runUntil([&] { return seen.walks.size() >= 4; }));
    EXPECT_EQ(started(3), (std::vector<int>{Undress, Bath, Dress}));
    // The second walk goes to the bath spot at 480,890, and the third to the dressing spot.
    EXPECT_EQ(seen.walks[1].to, QPoint(480, 890));
    EXPECT_EQ(seen.walks[2].to, QPoint(480, 610));
    EXPECT_EQ(seen.walks[3].from, QPoint(480, 490)) << "three steps up after dressing, then the choice";
    EXPECT_EQ(a.stage.room.ClothesOff, 0);
    // The bath's end time is stamped during this run, after began.
    EXPECT_GT(a.core.g.Act_end[Bath], began);
}

TEST_F(Chains, LanternIsLitAtNightAndPutOutByDay)
{
    a.core.g.Daytime = 0;
    // Item 7 is marked made and slot 1 holds 3 units, of which lighting takes one.
    a.core.g.Item_cnt[7] = 1;
    a.core.g.Sozai_cnt[1] = 3;
    walkTo({480, 490}, {480, 610}, LightLantern);
    ASSERT_TRUE(runUntil([&] { return seen.walks.size() >= 2; }));
    EXPECT_EQ(a.core.g.Light, 1);
    EXPECT_EQ(a.core.g.Sozai_cnt[1], 2);
    EXPECT_TRUE(a.core.timers.Light_timer->isEnabled());
    EXPECT_EQ(seen.walks[1].from, QPoint(480, 490));

    // Finishing the ticks and stopping the runner end the first chain before the second one
    // begins.
    h.clock().finishTicks();
    a.core.runner.stop();
    a.core.g.Daytime = 1;
    walkTo({480, 490}, {480, 610}, PutOutLantern);
    ASSERT_TRUE(runUntil([&] { return seen.walks.size() >= 4; }));
    EXPECT_EQ(a.core.g.Light, 0);
    // Putting the lantern out takes no material.
    EXPECT_EQ(a.core.g.Sozai_cnt[1], 2);
    EXPECT_FALSE(a.core.timers.Light_timer->isEnabled());
}

TEST_F(Chains, AnOutingLastsItsMinutesAndEndsWithTheChangeAtTheCoatRack)
{
    walkTo({120, 490}, {80, 650}, ChangeOutdoors);
    ASSERT_TRUE(runUntil([&] { return seen.outings == 1; }));
    EXPECT_EQ(started(2), (std::vector<int>{ChangeOutdoors, LeaveRoom}));
    EXPECT_EQ(a.core.g.Inroom, 0);
    EXPECT_EQ(a.core.g.Act_no, LeaveRoom);
    EXPECT_EQ(a.core.g.RoomPosition, QPoint(60, 490));
    const DateTime left = a.core.g.Act_end[LeaveRoom];
    const int minutes = a.core.g.Out_Interval;
    // The outing length is a multiple of 10 from 10 to 300 minutes, and it is checked every 10,000
    // ms.
    EXPECT_TRUE(minutes >= 10 && minutes <= 300 && minutes % 10 == 0) << minutes;
    EXPECT_EQ(a.core.runner.doing(), Doing::Out);
    EXPECT_EQ(a.core.runner.interval(), 10000);

    ASSERT_TRUE(runUntil([&] { return seen.homecomings == 1; }));
    // Home at the first check at which the minutes have passed.
    const auto away = a.core.Now().milliseconds() - left.milliseconds();
    EXPECT_GT(away, (minutes - 1) * 60'000LL);
    EXPECT_LE(away, minutes * 60'000LL + 10'000);

    ASSERT_TRUE(runUntil([&] { return seen.walks.size() >= 4; }));
    EXPECT_EQ(started(4), (std::vector<int>{ChangeOutdoors, LeaveRoom, EnterRoom, ChangeIndoors}));
    EXPECT_EQ(a.core.g.Inroom, 1);
    EXPECT_EQ(a.core.g.Out_Interval, 0);
    EXPECT_EQ(seen.walks[3].from, QPoint(120, 490)) << "up from the coat rack, then the choice";
    EXPECT_GT(a.core.g.Act_end[LeaveRoom], left);
}

TEST_F(Chains, ComingHomeAtNightToALitRoomPleasesHim)
{
    struct Case {
        int daytime, light;
        bool pleased;
    };
    // Only night together with a lit room pleases him, adding one to the kindness count, to love
    // and to mood.
    for (const Case& c : {Case{0, 1, true}, Case{0, 0, false}, Case{1, 1, false}}) {
        a.core.g.Daytime = c.daytime;
        a.core.g.Light = c.light;
        a.core.g.Inroom = 0;
        a.core.g.Act_no = LeaveRoom;
        a.core.g.Out_Interval = 10;
        // He went out for 10 minutes that ended 10 minutes ago, so one tick brings him home.
        a.core.g.Act_end[LeaveRoom] = a.core.Now().addMinutes(-10);
        a.core.g.Porun_temp = 10;
        a.core.g.Porun_love = 3;
        a.core.g.KindnessCount[1] = 0;
        RunToEnd(h.clock(), out_timer_Tick(a));
        EXPECT_EQ(a.core.g.Act_no, EnterRoom);
        EXPECT_EQ(a.core.g.RoomPosition, QPoint(60, 490));
        EXPECT_EQ(a.core.g.KindnessCount[1], c.pleased ? 1 : 0);
        EXPECT_EQ(a.core.g.Porun_love, c.pleased ? 4 : 3);
        EXPECT_EQ(a.core.g.Porun_temp, c.pleased ? 11 : 10);
        // Stopping the runner keeps the out check from carrying into the next case.
        a.core.runner.stop();
    }
}

TEST_F(Chains, ABookOfTheLowestRowIsFetchedReadOnTheBedAndPutBackRead)
{
    for (int i = 1; i <= 3; ++i)
        a.core.g.Shelf[size_t(i)] = {1, 0, QStringLiteral("本%1").arg(i)};
    a.core.g.ShelfCount = 3;
    a.core.g.Book_idx = 1;
    // ResumeReadAct picks the reading act that follows the fetch, ReadBookA here.
    a.core.life.ResumeReadAct = ReadBookA;
    const QRect place = ShelfPlace(a.core.g, 1);
    // The shelf is drawn first so that the book's place can be compared before and after.
    Draw_book(a.stage, 0, true);
    walkTo({480, 490}, {160, 370}, TakeBook);

    ASSERT_TRUE(runUntil([&] { return seen.started.size() >= 2; }));
    EXPECT_EQ(a.stage.room.main.copy(place), a.stage.room.back.copy(place)) << "its place is empty while he reads";
    EXPECT_EQ(a.core.g.RoomPosition, QPoint(480, 410));

    ASSERT_TRUE(runUntil([&] { return seen.walks.size() >= 4; }));
    EXPECT_EQ(started(3), (std::vector<int>{TakeBook, ReadBookA, ReturnBook}));
    EXPECT_EQ(seen.walks[1].to, QPoint(480, 410));
    EXPECT_EQ(seen.walks[2].to, QPoint(160, 370));
    EXPECT_EQ(seen.walks[3].from, QPoint(160, 370)) << "the next choice starts at the shelf";
    EXPECT_EQ(a.core.g.Book_idx, 0);
    EXPECT_EQ(a.core.g.Shelf[1].read, 1);
    // Reading book 1 flags it, counts it and records its title.
    EXPECT_EQ(a.core.g.ShelfReadCount, 1);
    EXPECT_EQ(a.core.g.Book_total, 1);
    EXPECT_EQ(a.core.g.Last_book, QStringLiteral("本1"));
    // The book that was read is drawn back from book sprite 0.
    EXPECT_EQ(a.stage.room.main.copy(place), a.stage.room.book[0].copy(0, 0, place.width(), place.height()));
}

TEST_F(Chains, ABookOfTheTopRowIsReachedWithTheMagicHand)
{
    a.core.g.ShelfCount = 110; // 32 wide spines a row: the top row holds books 97 on
    for (int i = 1; i <= a.core.g.ShelfCount; ++i)
        a.core.g.Shelf[size_t(i)] = {6, i <= 100 ? 1 : 0, QStringLiteral("本")};
    a.core.g.ShelfReadCount = 100;
    // Item 1, the magic hand, is made, and book 101 in the top row needs it.
    a.core.g.Item_cnt[1] = 1;
    a.core.g.Book_idx = 101;
    a.core.life.ResumeReadAct = ReadBookB;
    a.core.life.HandReturning = 0;
    // Book 101 lies at column x = 200 at shelf height 370; the walks that reach it alternate with
    // walks to the hook at 160,370.
    const QPoint column(ShelfColumn(ShelfPlace(a.core.g, 101).x()), 370);
    ASSERT_EQ(column, QPoint(200, 370));
    const QRect hand = ItemRect(1);
    RedrawRoom(a.stage);
    walkTo({480, 490}, {160, 370}, TakeMagicHand);

    ASSERT_TRUE(runUntil([&] { return seen.started.size() >= 2; }));
    EXPECT_EQ(a.core.life.HandCarried, 1);
    // While the hand is carried, its hook shows the background.
    EXPECT_EQ(a.stage.room.main.copy(hand), a.stage.room.back.copy(hand)) << "the hand is away from its hook";

    ASSERT_TRUE(runUntil([&] { return seen.walks.size() >= 8; }));
    EXPECT_EQ(started(7), (std::vector<int>{TakeMagicHand, TakeBook, ReturnMagicHand, ReadBookB, TakeMagicHand,
                                            ReturnBook, ReturnMagicHand}));
    const std::vector<QPoint> expected{{160, 370}, column, {160, 370}, {480, 410}, {160, 370}, column, {160, 370}};
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(seen.walks[i].to, expected[i]) << "walk " << i;
    EXPECT_EQ(a.core.life.HandCarried, 0);
    EXPECT_EQ(a.stage.room.main.copy(hand), a.stage.room.item[0].copy(0, 0, hand.width(), hand.height()))
        << "the hand hangs on its hook again";
    EXPECT_EQ(a.core.g.Shelf[101].read, 1);
    EXPECT_NE(a.core.g.Book_idx, 101);
}

TEST(ActivityTable, EveryActivityNumberHasAHandler)
{
    // Activity numbers run from 1 to 37; numbers 19, 20, 29, 32 and 33 have no handler.
    for (int act = 1; act <= 37; ++act) {
        const bool none = act == 19 || act == 20 || act == 29 || act == 32 || act == 33;
        EXPECT_EQ(ActivityFor(act).handler == nullptr, none) << act;
    }
}

} // namespace
