#include "activity.h"

#include "bath_and_dressing.h"
#include "bed_pastimes.h"
#include "book_errands.h"
#include "hang_picture.h"
#include "lantern.h"
#include "outing.h"
#include "reading.h"
#include "unbuilt_activity.h"
#include "window_pastimes.h"

ActivityEntry ActivityFor(int act)
{
    switch (act) {
    case LieOnBed: return {activities::LieOnBed};
    case NapOnBed: return {activities::NapOnBed};
    case ReadBookA: return {activities::ReadBook, 0};
    case ReadBookB: return {activities::ReadBook, 1};
    case LazeOnBed: return {activities::LazeOnBed};
    case BedsidePastime: return {activities::BedsidePastime};
    case AtWindow: return {activities::AtWindow};
    case SleepInBed: return {activities::SleepInBed};
    case TakeBook: return {activities::TakeOrReturnBook, 0};
    case ReturnBook: return {activities::TakeOrReturnBook, 1};
    case ChangeIndoors: return {activities::ChangeAtCoatRack, 0};
    case ChangeOutdoors: return {activities::ChangeAtCoatRack, 1};
    case LeaveRoom: return {activities::LeaveRoom};
    case Undress: return {activities::UndressOrDress, 0};
    case Dress: return {activities::UndressOrDress, 1};
    case Bath: return {activities::Bath};
    case TakeMagicHand: return {activities::TakeOrReturnMagicHand, 0};
    case ReturnMagicHand: return {activities::TakeOrReturnMagicHand, 1};
    case EnterRoom: return {activities::EnterRoom};
    case LightLantern: return {activities::TendLantern, 0};
    case PutOutLantern: return {activities::TendLantern, 1};
    case BedsideRoutine: return {activities::BedsideRoutine};
    case HangPicture: return {activities::HangPicture};
    case PlaceSeasonalItem: return {activities::SeasonalItemAtWindow, 0};
    case RemoveSeasonalItem: return {activities::SeasonalItemAtWindow, 1};
    case Alchemy: case Meal:
    case FetchMaterials: case StoreMaterials: case PlaceItem: case Cook: case WashUp:
        return {activities::UnbuiltActivity};
    default:
        return {};
    }
}
