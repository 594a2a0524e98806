#include "activity.h"

#include "alchemy.h"
#include "bath_and_dressing.h"
#include "bed_pastimes.h"
#include "book_errands.h"
#include "hang_picture.h"
#include "lantern.h"
#include "meal.h"
#include "outing.h"
#include "place_item.h"
#include "storeroom_and_kitchen.h"
#include "reading.h"
#include "window_pastimes.h"

#include <array>

namespace {

using namespace activities;

constexpr ActivityEntry none{};

// By ActNumber; the facts of each activity are in FactsOf.
constexpr std::array<ActivityEntry, kActNumbers> kHandlers = {{
    /* NoActivity */          none,
    /* LieOnBed */            {activities::LieOnBed},
    /* NapOnBed */            {activities::NapOnBed},
    /* ReadBookA */           {ReadBook, 0},
    /* ReadBookB */           {ReadBook, 1},
    /* LazeOnBed */           {activities::LazeOnBed},
    /* BedsidePastime */      {activities::BedsidePastime},
    /* AtWindow */            {activities::AtWindow},
    /* SleepInBed */          {activities::SleepInBed},
    /* Alchemy */             {activities::Alchemy},
    /* Meal */                {activities::Meal},
    /* TakeBook */            {TakeOrReturnBook, 0},
    /* ReturnBook */          {TakeOrReturnBook, 1},
    /* ChangeIndoors */       {ChangeAtCoatRack, 0},
    /* ChangeOutdoors */      {ChangeAtCoatRack, 1},
    /* LeaveRoom */           {activities::LeaveRoom},
    /* Undress */             {UndressOrDress, 0},
    /* Dress */               {UndressOrDress, 1},
    /* Bath */                {activities::Bath},
    /* 19 */                  none,
    /* 20 */                  none,
    /* TakeMagicHand */       {TakeOrReturnMagicHand, 0},
    /* ReturnMagicHand */     {TakeOrReturnMagicHand, 1},
    /* FetchMaterials */      {FetchOrStoreMaterials, 0},
    /* StoreMaterials */      {FetchOrStoreMaterials, 1},
    /* PlaceItem */           {activities::PlaceItem},
    /* Cook */                {CookOrWashUp, 0},
    /* WashUp */              {CookOrWashUp, 1},
    /* EnterRoom */           {activities::EnterRoom},
    /* 29 */                  none,
    /* LightLantern */        {TendLantern, 0},
    /* PutOutLantern */       {TendLantern, 1},
    /* ChooseLightLantern */  none,
    /* ChoosePutOutLantern */ none,
    /* BedsideRoutine */      {activities::BedsideRoutine},
    /* HangPicture */         {activities::HangPicture},
    /* PlaceSeasonalItem */   {SeasonalItemAtWindow, 0},
    /* RemoveSeasonalItem */  {SeasonalItemAtWindow, 1},
}};

} // namespace

ActivityEntry ActivityFor(int act) { return act >= 0 && act < kActNumbers ? kHandlers[size_t(act)] : none; }
