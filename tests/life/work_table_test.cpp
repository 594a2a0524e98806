/*
 * Tests alchemy at the work table and the errands chained around it, in two ways. visit starts
 * Alchemy at step 0 and ticks it directly until the activity changes, returning the steps in
 * order. runFrom starts an activity through the runner and advances the harness clock in
 * half-second slices, so the real timers carry Porun from one activity and walk to the next. The
 * fixture's `seen` record of started activities, walks and steps, together with soundsNamed,
 * supplies what the tests check. The constructor counts every item but index 0 as owned and clears
 * all raw materials, so each test stocks only what its case needs.
 */
#include "life/activity.h"
#include "life/alchemy_rules.h"
#include "life/walk.h"

#include "life_fixture.h"
#include "render/compositor.h"
#include "render/room_items.h"
#include "state/items.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

constexpr QPoint kTable{320, 490};
constexpr QPoint kStoreroom{480, 890};
// kTableTop is the bottom 46 rows of kPlace: both end at y 547 (502 + 46 and 398 + 150 both give
// 548), and kPlace also covers the 104 rows above.
const QRect kTableTop(250, 502, 70, 46);
const QRect kPlace(250, 398, 70, 150);

// Alchemy and its errands, tick by tick and on the real timers.
class WorkTable : public LifeTest {
protected:
    // The start time is a parameter so WorkTableInJuly can begin on another day.
    explicit WorkTable(DateTime start = AtelierHarness::defaultStart()) : LifeTest(start)
    {
        a.core.g.Sound_use = 1;
        // Items counted as owned are not made again, so a test that wants an item made zeroes its
        // count, as the frame and lantern tests do.
        a.core.g.Item_cnt.fill(1);
        a.core.g.Item_cnt[0] = 0;
        a.core.g.Sozai_cnt.fill(0);
    }

    // Runs the alchemy from its first step until Porun leaves the table; the
    // steps run, in order.
    std::vector<int> visit()
    {
        a.core.g.RoomPosition = kTable;
        a.core.g.Act_no = Alchemy;
        a.core.g.ActStep = 0;
        std::vector<int> steps;
        // The 5000-tick cap ends a visit that never leaves the table, instead of hanging the test.
        for (int i = 0; i < 5000 && a.core.g.Act_no == Alchemy; ++i) {
            steps.push_back(a.core.g.ActStep);
            actTick();
        }
        return steps;
    }

    // Starts `act` where it takes place and lets the timers run until `done`.
    bool runFrom(QPoint at, int act, const std::function<bool()>& done, int minutes = 30)
    {
        a.core.g.RoomPosition = at;
        a.core.g.Act_no = act;
        a.core.g.ActStep = 0;
        // Walk sprites are loaded first because every chain run here walks between the storeroom,
        // the table and the wall.
        LoadWalkSprites(a.stage);
        a.core.runner.act(10);
        const DateTime limit = a.core.Now().addMinutes(minutes);
        // done is checked only between 500 ms slices, so the state seen may be up to half a second
        // past the moment done became true; the limit is game time, 30 minutes by default.
        while (!done() && a.core.Now() < limit)
            h.clock().runFor(500);
        return done();
    }



    // True when `act` appears at least once among the activities the harness saw started.
    bool started(int act) const { return std::count(seen.started.begin(), seen.started.end(), act) > 0; }
};

// With five each of materials 1 and 2, every pass through step 10 makes one compound 5 from one of
// each and plays alchemy1 and alchemy2 once. The first pass runs steps 0 to 11 in order, the visit
// ends with 12, 13, 14, and the level rises by one however many passes ran.
TEST_F(WorkTable, AVisitMakesCompoundsFromTheRawMaterialsAndGoesToPutThemAway)
{
    a.core.g.Sozai_cnt[1] = 5;
    a.core.g.Sozai_cnt[2] = 5;
    a.core.g.Porun_level = 10;
    const std::vector<int> steps = visit();

    const int made = int(std::count(steps.begin(), steps.end(), 10));
    ASSERT_GE(made, 1);
    EXPECT_EQ(a.core.g.Sozai_cnt[5], made) << "2系A is the only pair he can make";
    EXPECT_EQ(a.core.g.Sozai_cnt[1], 5 - made);
    EXPECT_EQ(a.core.g.Sozai_cnt[2], 5 - made);
    EXPECT_EQ(soundsNamed("alchemy1"), made);
    EXPECT_EQ(soundsNamed("alchemy2"), made);

    const std::vector<int> firstCycle(steps.begin(), steps.begin() + 12);
    EXPECT_EQ(firstCycle, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    const std::vector<int> end(steps.end() - 3, steps.end());
    EXPECT_EQ(end, (std::vector<int>{12, 13, 14}));

    EXPECT_EQ(a.core.g.Porun_level, 11) << "one level per visit, however many cycles";
    EXPECT_EQ(a.core.g.Act_end[Alchemy], a.core.Now());
    EXPECT_EQ(a.core.g.Act_no, StoreMaterials);
    EXPECT_EQ(a.core.life.Destination, kStoreroom);
    EXPECT_EQ(a.core.runner.doing(), Doing::Walking);
    EXPECT_EQ(a.stage.room.main.copy(kPlace), a.stage.room.back.copy(kPlace)) << "he left the table empty";
}

// With the level at its maximum nothing can be made: after steps 0 to 2 the visit jumps straight
// to the closing steps 12 to 14 and the level stays unchanged.
TEST_F(WorkTable, AVisitThatCanMakeNothingEndsAfterThinking)
{
    a.core.g.Porun_level = kMaxLevel;
    const std::vector<int> steps = visit();
    EXPECT_EQ(steps, (std::vector<int>{0, 1, 2, 12, 13, 14}));
    EXPECT_EQ(a.core.g.Porun_level, kMaxLevel);
    EXPECT_EQ(a.core.g.Act_no, StoreMaterials);
}

// Each result sheet is a column of frames: compounds 46 rows high, items and seasonal items 150.
// Material 2系F is shown from compound frame 5 (y 230) on the table top, item 8 from item frame 7
// (y 1050), and the June item from seasonal frame 5 (y 750) over the whole place. act9h is made
// all key colour, so that picture draws nothing over the compared rectangles.
TEST_F(WorkTable, TheResultShownIsTheFrameOfWhatWasMade)
{
    const QImage clear(70, 150, QImage::Format_RGB32);
    QImage key = clear;
    key.fill(KeyColor);
    replacePicture("act9h", key);
    const QImage compounds = patterned(70, 46 * 11, 60);
    const QImage items = patterned(70, 150 * 9, 61);
    const QImage seasonals = patterned(70, 150 * 12, 62);
    replacePicture("act9_result", compounds);
    replacePicture("act9_result2", items);
    replacePicture("act9_result3", seasonals);

    struct Case {
        const char* what;
        std::function<void(GameState&)> stock;
        QImage expected;
        QRect where;
    };
    const Case cases[] = {
        {"2系F", [](GameState& g) { g.Sozai_cnt[3] = g.Sozai_cnt[4] = 5; }, compounds.copy(0, 46 * 5, 70, 46), kTableTop},
        {"額縁", [](GameState& g) { g.Item_cnt[8] = 0; g.Sozai_cnt[5] = 10; }, items.copy(0, 150 * 7, 70, 150), kPlace},
        {"照る照る坊主", [](GameState& g) { for (int s = 5; s <= 10; ++s) g.Sozai_cnt[size_t(s)] = 5; },
         seasonals.copy(0, 150 * 5, 70, 150), kPlace},
    };
    for (const Case& c : cases) {
        a.core.g.Sozai_cnt.fill(0);
        c.stock(a.core.g);
        a.core.g.RoomPosition = kTable;
        a.core.g.Act_no = Alchemy;
        a.core.g.ActStep = 0;
        // Step 11 is where the result is on show; the loop stops there, with at most 100 ticks.
        for (int i = 0; i < 100 && a.core.g.ActStep != 11; ++i)
            actTick();
        ASSERT_EQ(a.core.g.ActStep, 11) << c.what;
        EXPECT_EQ(a.stage.room.main.copy(c.where), c.expected) << c.what;
        a.core.runner.stop();
        // Pending items and the pending seasonal item are cleared so the next case starts with
        // nothing waiting to be placed.
        a.core.life.PendingItems.fill(0);
        a.core.life.PendingSeasonal = 0;
    }
}

// With item 8 missing and ten of material 5, a run begun at the storeroom chains fetching,
// alchemy, storing and then placing the item. The third walk goes to (480, 370) and the fourth
// leaves from there. Afterwards the item is owned, nothing is pending, the diary names it, and the
// room shows item picture 7 at ItemRect(8).
TEST_F(WorkTable, ANewItemIsCarriedToItsPlaceAfterTheMaterialsArePutAway)
{
    a.core.g.Item_cnt[8] = 0;
    a.core.g.Sozai_cnt[5] = 10;
    ASSERT_TRUE(runFrom(kStoreroom, FetchMaterials, [&] { return started(PlaceItem) && seen.walks.size() >= 4; }));
    const std::vector<int> chain(seen.started.begin(), seen.started.begin() + 4);
    EXPECT_EQ(chain, (std::vector<int>{FetchMaterials, Alchemy, StoreMaterials, PlaceItem}));
    EXPECT_EQ(seen.walks[0].to, kTable);
    EXPECT_EQ(seen.walks[1].to, kStoreroom);
    EXPECT_EQ(seen.walks[2].to, QPoint(480, 370)) << "the picture frame is hung from there";
    EXPECT_EQ(seen.walks[3].from, QPoint(480, 370)) << "he steps up to the wall and down again";
    EXPECT_EQ(a.core.g.Item_cnt[8], 1);
    EXPECT_EQ(a.core.life.PendingItems[8], 0);
    EXPECT_EQ(a.core.g.Diary_line[2], QStringLiteral("額縁、"));
    const QRect frame = ItemRect(8);
    EXPECT_EQ(a.stage.room.main.copy(frame), a.stage.room.item[7].copy(0, 0, frame.width(), frame.height()));
}

// The lantern, item 7, is made with more stock and a higher level, yet PlaceItem never starts: it
// is counted as owned and drawn from item picture 6 by the time of the third walk, which leaves
// from (480, 490).
TEST_F(WorkTable, TheLanternIsSetInPlaceAtOnceAndNotCarried)
{
    a.core.g.Item_cnt[7] = 0;
    a.core.g.Porun_level = 150;
    a.core.g.Sozai_cnt[5] = 30;
    a.core.g.Sozai_cnt[11] = 30;
    a.core.g.Sozai_cnt[15] = 5;
    ASSERT_TRUE(runFrom(kStoreroom, FetchMaterials, [&] { return seen.walks.size() >= 3; }));
    EXPECT_EQ(a.core.g.Item_cnt[7], 1);
    EXPECT_EQ(a.core.life.PendingItems[7], 0);
    EXPECT_FALSE(started(PlaceItem));
    EXPECT_EQ(seen.walks[2].from, QPoint(480, 490)) << "ten steps up from the storeroom, then the choice";
    const QRect lantern = ItemRect(7);
    EXPECT_EQ(a.stage.room.main.copy(lantern), a.stage.room.item[6].copy(0, 0, lantern.width(), lantern.height()));
}

// Stocking materials 5 to 10 makes the June item at the table. After the storeroom is tidied, he
// is heading for (480, 410) to place it, with 6 still pending and nothing hung yet.
TEST_F(WorkTable, JunesItemWaitsForTheWindowWhileTheStoreroomIsTidied)
{
    for (int s = 5; s <= 10; ++s)
        a.core.g.Sozai_cnt[size_t(s)] = 5;
    ASSERT_TRUE(runFrom(kStoreroom, FetchMaterials, [&] { return seen.walks.size() >= 3; }));
    EXPECT_EQ(a.core.g.Act_no, PlaceSeasonalItem);
    EXPECT_EQ(a.core.life.Destination, QPoint(480, 410));
    EXPECT_EQ(a.core.life.PendingSeasonal, 6);
    EXPECT_EQ(a.core.g.Resent_SItem, 0);
}

class WorkTableInJuly : public WorkTable {
protected:
    // The clock is started in July, so a visit falls in a different month from the other WorkTable
    // tests.
    WorkTableInJuly() : WorkTable(AtelierHarness::at(2026, 7, 8, 14, 0)) {}
};

// In July the same stock ends the visit with exactly one seasonal item made at step 10. It is set
// up at once: shown as month 7, nothing pending, named in the diary, and drawn from the seasonal
// picture at its place.
TEST_F(WorkTableInJuly, TheMonthsItemOfTheRoomIsSetUpAtTheEndOfTheVisit)
{
    for (int s = 5; s <= 10; ++s)
        a.core.g.Sozai_cnt[size_t(s)] = 5;
    const std::vector<int> steps = visit();
    EXPECT_EQ(std::count(steps.begin(), steps.end(), 10), 1) << "one seasonal item ends the visit";
    EXPECT_EQ(a.core.g.Resent_SItem, 7);
    EXPECT_EQ(a.core.life.PendingSeasonal, 0);
    EXPECT_EQ(a.core.g.Diary_line[2], QStringLiteral("七夕の笹、"));
    const QRect place = SeasonalInfo(7).place;
    EXPECT_EQ(a.stage.room.main.copy(place), a.stage.room.sitem.copy(0, 0, place.width(), place.height()));
}

// Storing with nothing new begins at the storeroom, takes ten steps up to (480, 490) before the
// first walk, and plays at most six storing sounds.
TEST_F(WorkTable, StoringWithNothingNewClimbsBackIntoTheRoom)
{
    ASSERT_TRUE(runFrom(kStoreroom, StoreMaterials, [&] { return !seen.walks.empty(); }));
    EXPECT_EQ(seen.walks[0].from, QPoint(480, 490));
    ASSERT_EQ(seen.walks[0].stepsBefore, 10u) << "the climb up into the room";
    EXPECT_EQ(seen.steps.front(), kStoreroom);
    EXPECT_LE(soundsNamed("sozai1") + soundsNamed("sozai2"), 6);
}

} // namespace
