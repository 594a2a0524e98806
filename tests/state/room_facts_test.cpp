#include "state/activities.h"
#include "state/items.h"
#include "state/room_plan.h"

#include <gtest/gtest.h>

namespace {

// What the start-up resumes and what the save keeps must be the same
// activities, or a resumed activity is lost (or a lost one resumed).
TEST(ActivityFacts, KeptAtShutdownExactlyWhenResumed)
{
    for (int act = LieOnBed; act < kActNumbers; ++act)
        EXPECT_EQ(ActIs(act, KeptAtShutdown), FactsOf(act).resume != Resume::Not) << act;
}

TEST(ActivityFacts, WhereActivitiesStandAgreesWithWhatTheyAllow)
{
    for (int act = NoActivity; act < kActNumbers; ++act) {
        const ActivityFacts& f = FactsOf(act);
        if (f.resume == Resume::OnBed) {
            EXPECT_EQ(f.place, roomplan::place::Bed) << act;
            EXPECT_TRUE(f.has(Callable)) << act;
        }
        // He is called where he arrives; the pastimes the lantern restarts
        // and the cushion he holds are on the bed.
        if (f.has(Callable)) {
            EXPECT_FALSE(f.place.isNull()) << act;
        }
        if (f.has(RestartsOnLamp) || f.has(HoldsCushion) || f.has(Restful)) {
            EXPECT_EQ(f.place, roomplan::place::Bed) << act;
        }
    }
}

TEST(ActivityFacts, NumbersOutsideTheTableAreNeitherKeptNorCallable)
{
    for (int act : {-1, kActNumbers, 1000}) {
        EXPECT_FALSE(ActIs(act, KeptAtShutdown)) << act;
        EXPECT_FALSE(ActIs(act, Callable)) << act;
        EXPECT_TRUE(FactsOf(act).place.isNull()) << act;
    }
}

TEST(ItemFacts, EveryItemStandsInTheRoomAndIsHitWhereItStands)
{
    for (int i = item::kFirst; i <= item::kLast; ++i) {
        const ItemKind& it = ItemInfo(i);
        EXPECT_TRUE(roomplan::room.contains(it.place)) << i;
        EXPECT_GE(it.frames, 1) << i;
        if (i != item::MagicHand) { // stands on the shelf top, out of reach of clicks
            EXPECT_TRUE(it.click.contains(it.place)) << i;
        }
    }
}

// The first click region that holds a point wins: no item may be hidden
// behind an earlier one where it stands most plainly, at its middle.
TEST(ItemFacts, EachItemIsTheFirstHitAtItsMiddle)
{
    for (int i = item::kFirst; i <= item::kLast; ++i) {
        if (ItemInfo(i).click.isNull())
            continue;
        const QPoint middle = ItemInfo(i).place.center();
        int hit = 0;
        for (int j = item::kFirst; j <= item::kLast && hit == 0; ++j)
            if (ItemInfo(j).click.contains(middle))
                hit = j;
        EXPECT_EQ(hit, i);
    }
}

TEST(ItemFacts, NumbersOutsideTheNineHaveNoPlace)
{
    for (int i : {0, -7, item::kLast + 1})
        EXPECT_TRUE(ItemInfo(i).place.isEmpty()) << i;
}

} // namespace
