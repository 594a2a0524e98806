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

namespace {

using namespace activities;

// The function each named set of steps in the activity kinds stands for.
ActivityHandler stepsFunction(ActivitySteps steps)
{
    // An ActivitySteps value maps to a handler either by name or through the activities namespace.
    // None gives a null handler, and act_timer_Tick then returns without running a step.
    switch (steps) {
    case ActivitySteps::None: return nullptr;
    case ActivitySteps::LieOnBed: return activities::LieOnBed;
    case ActivitySteps::NapOnBed: return activities::NapOnBed;
    case ActivitySteps::ReadBook: return ReadBook;
    case ActivitySteps::LazeOnBed: return activities::LazeOnBed;
    case ActivitySteps::BedsidePastime: return activities::BedsidePastime;
    case ActivitySteps::AtWindow: return activities::AtWindow;
    case ActivitySteps::SleepInBed: return activities::SleepInBed;
    case ActivitySteps::Alchemy: return activities::Alchemy;
    case ActivitySteps::Meal: return activities::Meal;
    case ActivitySteps::TakeOrReturnBook: return TakeOrReturnBook;
    case ActivitySteps::ChangeAtCoatRack: return ChangeAtCoatRack;
    case ActivitySteps::LeaveRoom: return activities::LeaveRoom;
    case ActivitySteps::UndressOrDress: return UndressOrDress;
    case ActivitySteps::Bath: return activities::Bath;
    case ActivitySteps::TakeOrReturnMagicHand: return TakeOrReturnMagicHand;
    case ActivitySteps::FetchOrStoreMaterials: return FetchOrStoreMaterials;
    case ActivitySteps::PlaceItem: return activities::PlaceItem;
    case ActivitySteps::CookOrWashUp: return CookOrWashUp;
    case ActivitySteps::EnterRoom: return activities::EnterRoom;
    case ActivitySteps::TendLantern: return TendLantern;
    case ActivitySteps::BedsideRoutine: return activities::BedsideRoutine;
    case ActivitySteps::HangPicture: return activities::HangPicture;
    case ActivitySteps::SeasonalItemAtWindow: return SeasonalItemAtWindow;
    }
    // Reached only for a value outside the named ones; it gives the same null handler as None.
    return nullptr;
}

} // namespace

// The activity's kind supplies both the steps and the variant. Two kinds that share one set of
// steps reach the same handler, and their variant, 0 or 1, tells them apart.
ActivityEntry ActivityFor(int act)
{
    const ActivityKind& kind = KindOf(act);
    return {stepsFunction(kind.steps), kind.variant};
}
