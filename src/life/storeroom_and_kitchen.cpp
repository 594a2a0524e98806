#include "storeroom_and_kitchen.h"

#include "activity.h"
#include "life/atelier.h"
#include "state/timing.h"
#include "choose_next_act.h"
#include "pastime_rules.h"
#include "state/activities.h"
#include "state/items.h"
#include "walk.h"

#include <functional>

namespace {

constexpr int kMaterialSteps = 6; // seconds of handling materials
constexpr int kKitchenSteps = 4;  // seconds of kitchen work
// From the back rooms up the way into the room.
constexpr int kStepsUpIntoRoom = (roomplan::place::BackRooms.y() - roomplan::place::StairsTop) / roomplan::place::GridStep;

// One second of the errand: the sound `sound` chooses, if any, played to
// its end, and the next tick. True once the errand's seconds are over (then
// nothing is played).
Task<bool> busyFor(AtelierCore& a, int seconds, const std::function<QString()>& sound)
{
    GameState& g = a.g;
    a.runner.stop();
    if (g.ActStep >= seconds)
        co_return true;
    if (const QString name = sound(); !name.isEmpty())
        co_await PlaySoundWait(a, name);
    NextPastimeStep(a, g.ActStep + 1, 1000);
    co_return false;
}

void walkTo(AtelierCore& a, QPoint place, int act)
{
    a.life.Destination = place;
    a.g.Act_no = act;
    a.g.ActStep = 0;
    StartWalk(a);
}

void walkTo(AtelierCore& a, int act) { walkTo(a, FactsOf(act).place, act); }

// Back up into the room, where the next activity is chosen.
Task<> climbIntoRoom(Atelier& a)
{
    co_await StepUpTimes(a, kStepsUpIntoRoom);
    ChooseNextAct(a);
}

// New things go to their places: the seasonal item first, else the items
// in this order; with nothing new he comes back up into the room.
Task<> afterStoring(Atelier& a)
{
    const LifeState& life = a.core.life;
    if (life.PendingSeasonal != 0) {
        walkTo(a.core, PlaceSeasonalItem);
        co_return;
    }
    for (const int item : {9, 1, 2, 3, 4, 5, 6, 8}) {
        if (life.PendingItems[size_t(item)] != 0) {
            walkTo(a.core, ItemInfo(item).placedFrom, ActNumber::PlaceItem);
            co_return;
        }
    }
    co_await climbIntoRoom(a);
}

} // namespace

Task<> activities::FetchOrStoreMaterials(Atelier& a, int storing, bool)
{
    const bool done = co_await busyFor(a.core, kMaterialSteps, [&a] {
        const int e = roundHalfEven(a.core.Rand() * 3);
        if (e == 0)
            return QStringLiteral("sozai1");
        if (e == 1)
            return QStringLiteral("sozai2");
        return QString();
    });
    if (!done)
        co_return;
    if (storing)
        co_await afterStoring(a);
    else
        walkTo(a.core, ActNumber::Alchemy);
}

Task<> activities::CookOrWashUp(Atelier& a, int washing, bool)
{
    const bool done = co_await busyFor(a.core, kKitchenSteps, [&a, washing] {
        if (washing)
            return roundHalfEven(a.core.Rand()) == 0 ? QStringLiteral("bath2") : QString();
        static const char* const kCooking[] = {"water1", "chop1", "chop2", "coffee"};
        return QString::fromLatin1(kCooking[roundHalfEven(a.core.Rand() * 3)]);
    });
    if (!done)
        co_return;
    if (washing)
        co_await climbIntoRoom(a);
    else
        walkTo(a.core, ActNumber::Meal);
}
