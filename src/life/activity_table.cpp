#include "activity.h"

#include "alchemy.h"
#include "bath_and_dressing.h"
#include "bed_pastimes.h"
#include "lantern.h"
#include "meal.h"
#include "outing.h"
#include "place_item.h"
#include "storeroom_and_kitchen.h"
#include "unbuilt_activity.h"

ActivityEntry ActivityFor(int act)
{
    switch (act) {
    case LieOnBed: return {activities::LieOnBed};
    case NapOnBed: return {activities::NapOnBed};
    case LazeOnBed: return {activities::LazeOnBed};
    case BedsidePastime: return {activities::BedsidePastime};
    case SleepInBed: return {activities::SleepInBed};
    case ChangeIndoors: return {activities::ChangeAtCoatRack, 0};
    case ChangeOutdoors: return {activities::ChangeAtCoatRack, 1};
    case LeaveRoom: return {activities::LeaveRoom};
    case Undress: return {activities::UndressOrDress, 0};
    case Dress: return {activities::UndressOrDress, 1};
    case Bath: return {activities::Bath};
    case EnterRoom: return {activities::EnterRoom};
    case LightLantern: return {activities::TendLantern, 0};
    case PutOutLantern: return {activities::TendLantern, 1};
    case BedsideRoutine: return {activities::BedsideRoutine};
    case Alchemy: return {activities::Alchemy};
    case Meal: return {activities::Meal};
    case FetchMaterials: return {activities::FetchOrStoreMaterials, 0};
    case StoreMaterials: return {activities::FetchOrStoreMaterials, 1};
    case PlaceItem: return {activities::PlaceItem};
    case Cook: return {activities::CookOrWashUp, 0};
    case WashUp: return {activities::CookOrWashUp, 1};
    case ReadBookA: case ReadBookB: case AtWindow:
    case TakeBook: case ReturnBook: case TakeMagicHand: case ReturnMagicHand:
    case HangPicture: case PlaceSeasonalItem: case RemoveSeasonalItem:
        return {activities::UnbuiltActivity};
    default:
        return {};
    }
}
