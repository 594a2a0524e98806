#pragma once

#include "room_plan.h"

#include <QPoint>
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

namespace activityfacts {

using namespace roomplan;

constexpr unsigned kOnBedRest = Callable | KeptAtShutdown | FollowsDaylight | WindowFollowsClock;
constexpr unsigned kMoving = WindowFollowsClock;
constexpr WalkSet In = WalkSet::Indoor, Out = WalkSet::Outdoor, Night = WalkSet::Night;
constexpr QPoint kBedView{-490, -150};
constexpr QPoint kTableView{-170, -210};

constexpr ActivityFacts unused{kMoving};

// clang-format off
constexpr std::array<ActivityFacts, kActNumbers> kTable = {{
    /* NoActivity */          {KeptAtShutdown | FollowsDaylight | WindowFollowsClock},
    /* LieOnBed */            {kOnBedRest | Restful | RestartsOnLamp, place::Bed, In, Resume::OnBed, true, kBedView},
    /* NapOnBed */            {kOnBedRest | Restful, place::Bed, In, Resume::OnBed, true, kBedView},
    /* ReadBookA */           {kOnBedRest | Reading | HoldsCushion | NeedsLight | RestartsOnLamp, place::Bed, In,
                               Resume::OnBed, true, kBedView},
    /* ReadBookB */           {kOnBedRest | Reading | HoldsCushion | NeedsLight | RestartsOnLamp, place::Bed, In,
                               Resume::OnBed, true, kBedView},
    /* LazeOnBed */           {kOnBedRest | Restful | HoldsCushion | RestartsOnLamp, place::Bed, In, Resume::OnBed,
                               true, kBedView},
    /* BedsidePastime */      {kOnBedRest, place::Bed, In, Resume::OnBed, true, {-420, -150}},
    /* AtWindow */            {kOnBedRest, place::Bed, In, Resume::OnBed, true, {-475, -20}},
    /* SleepInBed */          {kOnBedRest | RestartsOnLamp, place::Bed, Night, Resume::OnBed, true, kBedView},
    /* Alchemy */             {KeptAtShutdown | FollowsDaylight | WindowFollowsClock | NeedsLight, place::Table, In,
                               Resume::AtTable, true, kTableView},
    /* Meal */                {KeptAtShutdown | FollowsDaylight | WindowFollowsClock | NeedsLight, place::Table, In,
                               Resume::AtTable, true, kTableView},
    /* TakeBook */            {kMoving}, // at the column of the book, on the shelf row
    /* ReturnBook */          {kMoving},
    /* ChangeIndoors */       {kMoving | AtCoatRack, place::CoatRack, Out},
    /* ChangeOutdoors */      {kMoving | AtCoatRack, place::CoatRack},
    /* LeaveRoom */           {kMoving | AtCoatRack, place::Door, Out, Resume::Not, true, {0, -300}},
    /* Undress */             {kMoving, place::Dressing},
    /* Dress */               {kMoving | NightSideways, place::Dressing, Night},
    /* Bath */                {Callable | KeptAtShutdown | FollowsDaylight | WindowFollowsClock | NightSideways,
                               place::BackRooms, Night, Resume::InBath},
    /* 19 */                  {kMoving | FollowsDaylight | NightSideways, {}, Night},
    /* 20 */                  {kMoving | FollowsDaylight | NightSideways, {}, Night},
    /* TakeMagicHand */       {kMoving, place::MagicHand},
    /* ReturnMagicHand */     {kMoving, place::MagicHand},
    /* FetchMaterials */      {kMoving, place::BackRooms},
    /* StoreMaterials */      {kMoving, place::BackRooms},
    /* PlaceItem */           {kMoving}, // at the new item's place
    /* Cook */                {kMoving, place::BackRooms},
    /* WashUp */              {kMoving, place::BackRooms},
    /* EnterRoom */           {kMoving, place::Entrance, Out},
    /* 29 */                  unused,
    /* LightLantern */        {kMoving, place::Dressing},
    /* PutOutLantern */       {kMoving, place::Dressing},
    /* ChooseLightLantern */  unused,
    /* ChoosePutOutLantern */ unused,
    /* BedsideRoutine */      {kMoving, place::Bed, In, Resume::Not, true, {-400, -170}},
    /* HangPicture */         {kMoving, place::BelowFrame},
    /* PlaceSeasonalItem */   {0, place::Bed},
    /* RemoveSeasonalItem */  {0, place::Bed},
}};
// clang-format on

} // namespace activityfacts

// The facts of activity `act`; a number outside the table has none but the
// window's clock.
constexpr const ActivityFacts& FactsOf(int act)
{
    return act >= 0 && act < kActNumbers ? activityfacts::kTable[size_t(act)] : activityfacts::unused;
}

constexpr bool ActIs(int act, ActFlag f) { return FactsOf(act).has(f); }
