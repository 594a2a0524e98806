#pragma once

#include "room_plan.h"

#include <QPoint>
#include <QtGlobal>
#include <array>

// What Porun is doing: the values of Act_no. 19, 20 and 29 are unused;
// 32 and 33 stand for lighting and putting out the lantern inside the choice.
enum ActNumber : int {
    NoActivity = 0,
    LieOnBed = 1,
    NapOnBed = 2,
    ReadBookA = 3,
    ReadBookB = 4,
    LazeOnBed = 5,
    BedsidePastime = 6,
    AtWindow = 7,
    SleepInBed = 8,
    Alchemy = 9,
    Meal = 10,
    TakeBook = 11,
    ReturnBook = 12,
    ChangeIndoors = 13,
    ChangeOutdoors = 14,
    LeaveRoom = 15,
    Undress = 16,
    Dress = 17,
    Bath = 18,
    TakeMagicHand = 21,
    ReturnMagicHand = 22,
    FetchMaterials = 23,
    StoreMaterials = 24,
    PlaceItem = 25,
    Cook = 26,
    WashUp = 27,
    EnterRoom = 28,
    LightLantern = 30,
    PutOutLantern = 31,
    ChooseLightLantern = 32,
    ChoosePutOutLantern = 33,
    BedsideRoutine = 34,
    HangPicture = 35,
    PlaceSeasonalItem = 36,
    RemoveSeasonalItem = 37,
};

inline constexpr int kActNumbers = 38; // 0 to RemoveSeasonalItem

// What holds for an activity while it is Act_no.
enum ActFlag : unsigned {
    Callable = 1u << 0,          // "ポルンを呼ぶ" is enabled when he arrives for it
    Restful = 1u << 1,           // resting on the bed: never chosen right after another restful one
    Reading = 1u << 2,           // reads book Book_idx
    HoldsCushion = 1u << 3,      // the cat cushion is in his picture, off its place, once a step ran
    NeedsLight = 1u << 4,        // reading, working or eating: the lantern going out at night spoils his mood
    RestartsOnLamp = 1u << 5,    // a pastime the lantern switch restarts from its first step
    KeptAtShutdown = 1u << 6,    // saved as it is and resumed at the next start; others save as 0
    FollowsDaylight = 1u << 7,   // the room turns to day or night with the scene while it runs
    WindowFollowsClock = 1u << 8, // the view out of the window follows the clock on every tick
    AtCoatRack = 1u << 9,        // he stands before the coat rack, which is drawn anew under him
    NightSideways = 1u << 10,    // the night walking set's sideways frames are drawn unmirrored
};

// The walking pictures worn on the way: "sporun1_*" outdoors, "sporun2_*"
// indoors, "sporun3_*" in night clothes.
enum class WalkSet { Outdoor = 1, Indoor = 2, Night = 3 };

// How a start-up picks up an activity kept at shutdown.
enum class Resume {
    Not,     // not resumed where it stands: the saved place is kept
    OnBed,   // on or beside the bed; he can be called, a book being read lies open
    AtTable, // at the work and meal place
    InBath,  // in the bath, his clothes on the floor
};

struct ActivityFacts {
    unsigned flags;
    QPoint place;        // where he stands for it (the walk's Destination); (0, 0) for none
    WalkSet walkSet;
    Resume resume;
    bool fixedSmallView; // the small window looks at smallView while it runs
    QPoint smallView;

    constexpr ActivityFacts(unsigned flags_ = WindowFollowsClock, QPoint place_ = {}, WalkSet walkSet_ = WalkSet::Indoor,
                            Resume resume_ = Resume::Not, bool fixedSmallView_ = false, QPoint smallView_ = {})
        : flags(flags_), place(place_), walkSet(walkSet_), resume(resume_), fixedSmallView(fixedSmallView_),
          smallView(smallView_)
    {
    }

    constexpr bool has(ActFlag f) const { return (flags & f) != 0; }
};

// The function that runs an activity's steps, by name; life binds each name
// to its function. Two activities that share one tell themselves apart by
// the entry's variant.
enum class ActivitySteps {
    None,
    LieOnBed,
    NapOnBed,
    ReadBook,
    LazeOnBed,
    BedsidePastime,
    AtWindow,
    SleepInBed,
    Alchemy,
    Meal,
    TakeOrReturnBook,
    ChangeAtCoatRack,
    LeaveRoom,
    UndressOrDress,
    Bath,
    TakeOrReturnMagicHand,
    FetchOrStoreMaterials,
    PlaceItem,
    CookOrWashUp,
    EnterRoom,
    TendLantern,
    BedsideRoutine,
    HangPicture,
    SeasonalItemAtWindow,
};

// The slots of Act_end, saved as the fields "Act_end1" to "Act_end18";
// slot 0 is never used.
inline constexpr int kCoolDownSlots = 19;
inline constexpr int kNoCoolDown = -1;

// One kind of activity: its number (the value of Act_no), what holds while
// it runs, the steps that run it (with the variant they are called with)
// and the slot of Act_end that keeps when it last ended, or kNoCoolDown.
struct ActivityKind {
    ActNumber number;
    ActivitySteps steps;
    int variant;
    int coolDown;
    ActivityFacts facts;
};

namespace activityfacts {

using namespace roomplan;
using S = ActivitySteps;

constexpr unsigned kOnBedRest = Callable | KeptAtShutdown | FollowsDaylight | WindowFollowsClock;
constexpr unsigned kAtTable = KeptAtShutdown | FollowsDaylight | WindowFollowsClock | NeedsLight;
constexpr unsigned kReadingOnBed = kOnBedRest | Reading | HoldsCushion | NeedsLight | RestartsOnLamp;
constexpr unsigned kMoving = WindowFollowsClock;
constexpr WalkSet In = WalkSet::Indoor, Out = WalkSet::Outdoor, Night = WalkSet::Night;
constexpr QPoint kBedView{-490, -150};
constexpr QPoint kTableView{-170, -210};
constexpr int kNone = kNoCoolDown;

constexpr ActivityFacts unused{kMoving};

// clang-format off
constexpr std::array<ActivityKind, kActNumbers> kKinds = {{
    {NoActivity,          S::None,                  0, kNone, {KeptAtShutdown | FollowsDaylight | WindowFollowsClock}},
    {LieOnBed,            S::LieOnBed,              0, 1,     {kOnBedRest | Restful | RestartsOnLamp, place::Bed, In,
                                                               Resume::OnBed, true, kBedView}},
    {NapOnBed,            S::NapOnBed,              0, 2,     {kOnBedRest | Restful, place::Bed, In, Resume::OnBed, true,
                                                               kBedView}},
    {ReadBookA,           S::ReadBook,              0, 3,     {kReadingOnBed, place::Bed, In, Resume::OnBed, true,
                                                               kBedView}},
    {ReadBookB,           S::ReadBook,              1, 4,     {kReadingOnBed, place::Bed, In, Resume::OnBed, true,
                                                               kBedView}},
    {LazeOnBed,           S::LazeOnBed,             0, 5,     {kOnBedRest | Restful | HoldsCushion | RestartsOnLamp,
                                                               place::Bed, In, Resume::OnBed, true, kBedView}},
    {BedsidePastime,      S::BedsidePastime,        0, 6,     {kOnBedRest, place::Bed, In, Resume::OnBed, true,
                                                               {-420, -150}}},
    {AtWindow,            S::AtWindow,              0, 7,     {kOnBedRest, place::Bed, In, Resume::OnBed, true,
                                                               {-475, -20}}},
    {SleepInBed,          S::SleepInBed,            0, 8,     {kOnBedRest | RestartsOnLamp, place::Bed, Night,
                                                               Resume::OnBed, true, kBedView}},
    {Alchemy,             S::Alchemy,               0, 9,     {kAtTable, place::Table, In, Resume::AtTable, true,
                                                               kTableView}},
    {Meal,                S::Meal,                  0, 10,    {kAtTable, place::Table, In, Resume::AtTable, true,
                                                               kTableView}},
    // at the column of the book, on the shelf row
    {TakeBook,            S::TakeOrReturnBook,      0, 11,    {kMoving}},
    {ReturnBook,          S::TakeOrReturnBook,      1, 12,    {kMoving}},
    {ChangeIndoors,       S::ChangeAtCoatRack,      0, 13,    {kMoving | AtCoatRack, place::CoatRack, Out}},
    {ChangeOutdoors,      S::ChangeAtCoatRack,      1, 14,    {kMoving | AtCoatRack, place::CoatRack}},
    {LeaveRoom,           S::LeaveRoom,             0, 15,    {kMoving | AtCoatRack, place::Door, Out, Resume::Not, true,
                                                               {0, -300}}},
    {Undress,             S::UndressOrDress,        0, 16,    {kMoving, place::Dressing}},
    {Dress,               S::UndressOrDress,        1, 17,    {kMoving | NightSideways, place::Dressing, Night}},
    {Bath,                S::Bath,                  0, 18,    {Callable | KeptAtShutdown | FollowsDaylight |
                                                               WindowFollowsClock | NightSideways, place::BackRooms,
                                                               Night, Resume::InBath}},
    {ActNumber(19),       S::None,                  0, kNone, {kMoving | FollowsDaylight | NightSideways, {}, Night}},
    {ActNumber(20),       S::None,                  0, kNone, {kMoving | FollowsDaylight | NightSideways, {}, Night}},
    {TakeMagicHand,       S::TakeOrReturnMagicHand, 0, kNone, {kMoving, place::MagicHand}},
    {ReturnMagicHand,     S::TakeOrReturnMagicHand, 1, kNone, {kMoving, place::MagicHand}},
    {FetchMaterials,      S::FetchOrStoreMaterials, 0, kNone, {kMoving, place::BackRooms}},
    {StoreMaterials,      S::FetchOrStoreMaterials, 1, kNone, {kMoving, place::BackRooms}},
    // at the new item's place
    {PlaceItem,           S::PlaceItem,             0, kNone, {kMoving}},
    {Cook,                S::CookOrWashUp,          0, kNone, {kMoving, place::BackRooms}},
    {WashUp,              S::CookOrWashUp,          1, kNone, {kMoving, place::BackRooms}},
    {EnterRoom,           S::EnterRoom,             0, kNone, {kMoving, place::Entrance, Out}},
    {ActNumber(29),       S::None,                  0, kNone, unused},
    {LightLantern,        S::TendLantern,           0, kNone, {kMoving, place::Dressing}},
    {PutOutLantern,       S::TendLantern,           1, kNone, {kMoving, place::Dressing}},
    {ChooseLightLantern,  S::None,                  0, kNone, unused},
    {ChoosePutOutLantern, S::None,                  0, kNone, unused},
    {BedsideRoutine,      S::BedsideRoutine,        0, kNone, {kMoving, place::Bed, In, Resume::Not, true,
                                                               {-400, -170}}},
    {HangPicture,         S::HangPicture,           0, kNone, {kMoving, place::BelowFrame}},
    {PlaceSeasonalItem,   S::SeasonalItemAtWindow,  0, kNone, {0, place::Bed}},
    {RemoveSeasonalItem,  S::SeasonalItemAtWindow,  1, kNone, {0, place::Bed}},
}};
// clang-format on

constexpr bool eachStandsAtItsNumber()
{
    for (size_t i = 0; i < kKinds.size(); ++i)
        if (kKinds[i].number != int(i))
            return false;
    return true;
}
static_assert(eachStandsAtItsNumber(), "an activity kind stands at its number");

constexpr bool coolDownSlotsFitAndDiffer()
{
    for (size_t i = 0; i < kKinds.size(); ++i) {
        const int slot = kKinds[i].coolDown;
        if (slot == kNoCoolDown)
            continue;
        if (slot < 1 || slot >= kCoolDownSlots)
            return false;
        for (size_t j = i + 1; j < kKinds.size(); ++j)
            if (kKinds[j].coolDown == slot)
                return false;
    }
    return true;
}
static_assert(coolDownSlotsFitAndDiffer(), "a cool-down slot is one of Act_end's saved slots, and one kind's own");

constexpr ActivityKind unknown{NoActivity, S::None, 0, kNoCoolDown, unused};

} // namespace activityfacts

// The kind of activity `act`; a number outside the table has no steps, no
// cool-down and no facts but the window's clock.
constexpr const ActivityKind& KindOf(int act)
{
    return act >= 0 && act < kActNumbers ? activityfacts::kKinds[size_t(act)] : activityfacts::unknown;
}

constexpr const ActivityFacts& FactsOf(int act) { return KindOf(act).facts; }

constexpr bool ActIs(int act, ActFlag f) { return FactsOf(act).has(f); }

// The slot of Act_end that keeps when activity `act` last ended. Only an
// activity with a cool-down has one.
inline size_t CoolDownSlot(int act)
{
    const int slot = KindOf(act).coolDown;
    Q_ASSERT(slot != kNoCoolDown);
    return size_t(slot);
}
