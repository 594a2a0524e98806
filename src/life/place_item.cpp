/*
 * Places newly made items one per visit. PlaceItem takes the lowest pending item number, plays the
 * reach for it, draws the item and clears its pending flag, then plays the step back. If any of
 * items 2 to 6, 8 or 9 is still pending, it walks Porun to that item's placedFrom spot with Act_no
 * PlaceItem, so the walk's end comes back here; otherwise the next act is chosen.
 */
#include "place_item.h"

#include "activity.h"
#include "life/atelier.h"
#include "state/timing.h"
#include "choose_next_act.h"
#include "render/compositor.h"
#include "render/room_items.h"
#include "state/items.h"
#include "walk.h"

namespace {

constexpr int kPictureFrame = item::PictureFrame;
constexpr int kCatCushion = item::CatCushion;

// The indoor walking frames used here.
enum Frame : int { kFront = 0, kDown = 2, kBack = 3, kUp = 4, kReachOut = 9, kHoldUp = 10, kHighReach = 12, kSide = 6 };
// Pixel offset applied as -30 when reaching up and +30 when stepping down; the two must match or
// the figure ends out of place.
constexpr int kLiftForTheWall = 30; // he steps up to the picture frame's wall, and down again

Task<> frame(Stage& a, int f, int pause, int dy = 0)
{
    DrawSprite(a, f, 0, dy);
    co_await Pause(a.core, pause);
}

Task<> reachTo(Stage& a, int item)
{
    int held;
    // The picture frame climbs up and reaches high, the cat cushion uses the negated side frame
    // with no lead-in, and any other item uses the reach-out then hold-up frames.
    if (item == kPictureFrame) {
        co_await frame(a, kUp, 1, -kLiftForTheWall);
        co_await frame(a, kBack, 5);
        held = kHighReach;
    } else if (item == kCatCushion) {
        held = -kSide;
    } else {
        co_await frame(a, kReachOut, 5);
        held = kHoldUp;
    }
    co_await frame(a, held, 5);
    // Erased so the item drawn next is not covered by the figure.
    EraseSprite(a);
}

Task<> stepBack(Stage& a, int item)
{
    if (item == kPictureFrame) {
        co_await frame(a, kHighReach, 5);
        co_await frame(a, kBack, 5);
        co_await frame(a, kDown, 1, kLiftForTheWall);
        co_await frame(a, kFront, 1);
    } else if (item == kCatCushion) {
        co_await frame(a, -kSide, 5);
    } else {
        co_await frame(a, kHoldUp, 5);
        co_await frame(a, kReachOut, 5);
    }
}

int lowestPending(const LifeState& life)
{
    // Scans items 1 to 9 in order and returns 0 when none is pending.
    for (int item = 1; item <= 9; ++item)
        if (life.PendingItems[size_t(item)] != 0)
            return item;
    return 0;
}

} // namespace

Task<> activities::PlaceItem(Atelier& a, int, bool)
{
    GameState& g = a.core.g;
    LifeState& life = a.core.life;
    // Stops the runner so no tick interrupts the animation.
    a.core.runner.stop();
    const int item = lowestPending(life);
    EraseSprite(a.stage);
    // With nothing pending, nothing is drawn and the loop below finds nothing either.
    if (item != 0) {
        co_await reachTo(a.stage, item);
        DrawRoomItem(a.stage, item, 0, 0);
        life.PendingItems[size_t(item)] = 0;
        co_await stepBack(a.stage, item);
    }
    for (const int next : {2, 3, 4, 5, 6, 8, 9}) {
        if (life.PendingItems[size_t(next)] != 0) {
            life.Destination = ItemInfo(next).placedFrom;
            g.Act_no = ActNumber::PlaceItem;
            g.ActStep = 0;
            StartWalk(a.core);
            co_return;
        }
    }
    ChooseNextAct(a);
}
