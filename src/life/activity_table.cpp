#include "activity.h"

#include "bath_and_dressing.h"
#include "bed_pastimes.h"
#include "lantern.h"
#include "outing.h"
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
    case ReadBookA: case ReadBookB: case AtWindow: case Alchemy: case Meal:
    case TakeBook: case ReturnBook: case TakeMagicHand: case ReturnMagicHand:
    case FetchMaterials: case StoreMaterials: case PlaceItem: case Cook: case WashUp:
    case HangPicture: case PlaceSeasonalItem: case RemoveSeasonalItem:
        return {activities::UnbuiltActivity};
    default:
        return {};
    }
}
