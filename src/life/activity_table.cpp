#include "activity.h"

#include "bath_and_dressing.h"
#include "bed_pastimes.h"
#include "lantern.h"
#include "outing.h"
#include "unbuilt_activity.h"

#include <array>

namespace {

using namespace activities;

constexpr ActivityEntry none{};
constexpr ActivityEntry unbuilt{UnbuiltActivity};

// By ActNumber; the facts of each activity are in FactsOf.
constexpr std::array<ActivityEntry, kActNumbers> kHandlers = {{
    /* NoActivity */          none,
    /* LieOnBed */            {activities::LieOnBed},
    /* NapOnBed */            {activities::NapOnBed},
    /* ReadBookA */           unbuilt,
    /* ReadBookB */           unbuilt,
    /* LazeOnBed */           {activities::LazeOnBed},
    /* BedsidePastime */      {activities::BedsidePastime},
    /* AtWindow */            unbuilt,
    /* SleepInBed */          {activities::SleepInBed},
    /* Alchemy */             unbuilt,
    /* Meal */                unbuilt,
    /* TakeBook */            unbuilt,
    /* ReturnBook */          unbuilt,
    /* ChangeIndoors */       {ChangeAtCoatRack, 0},
    /* ChangeOutdoors */      {ChangeAtCoatRack, 1},
    /* LeaveRoom */           {activities::LeaveRoom},
    /* Undress */             {UndressOrDress, 0},
    /* Dress */               {UndressOrDress, 1},
    /* Bath */                {activities::Bath},
    /* 19 */                  none,
    /* 20 */                  none,
    /* TakeMagicHand */       unbuilt,
    /* ReturnMagicHand */     unbuilt,
    /* FetchMaterials */      unbuilt,
    /* StoreMaterials */      unbuilt,
    /* PlaceItem */           unbuilt,
    /* Cook */                unbuilt,
    /* WashUp */              unbuilt,
    /* EnterRoom */           {activities::EnterRoom},
    /* 29 */                  none,
    /* LightLantern */        {TendLantern, 0},
    /* PutOutLantern */       {TendLantern, 1},
    /* ChooseLightLantern */  none,
    /* ChoosePutOutLantern */ none,
    /* BedsideRoutine */      {activities::BedsideRoutine},
    /* HangPicture */         unbuilt,
    /* PlaceSeasonalItem */   unbuilt,
    /* RemoveSeasonalItem */  unbuilt,
}};

} // namespace

ActivityEntry ActivityFor(int act) { return act >= 0 && act < kActNumbers ? kHandlers[size_t(act)] : none; }
