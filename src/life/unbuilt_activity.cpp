#include "unbuilt_activity.h"

#include "activity.h"
#include "app/atelier.h"
#include "choose_next_act.h"
#include "render/bookshelf.h"
#include "walk.h"

namespace {

// How a chain of activities ends: the chosen activity whose end is recorded
// (0 for none) and the activity number the chain leaves behind.
struct ChainEnd {
    int chosen;
    int endsAs;
};

ChainEnd chainOf(const Atelier& a, int act)
{
    switch (act) {
    case ReadBookA: case ReadBookB:
        return {act, ReturnBook};
    case TakeBook: case ReturnBook: case TakeMagicHand: case ReturnMagicHand:
        return {a.life.ResumeReadAct, ReturnBook};
    case Alchemy: case FetchMaterials: case StoreMaterials: case PlaceItem:
        return {Alchemy, StoreMaterials};
    case Meal: case Cook: case WashUp:
        return {Meal, WashUp};
    case AtWindow:
        return {AtWindow, AtWindow};
    default:
        return {0, act};
    }
}

} // namespace

void activities::UnbuiltActivity(Atelier& a, int)
{
    GameState& g = a.g;
    a.timers.act_timer->stop();
    const ChainEnd chain = chainOf(a, g.Act_no);
    if (chain.chosen > NoActivity && size_t(chain.chosen) < g.Act_end.size())
        g.Act_end[size_t(chain.chosen)] = a.Now();
    if (g.Book_idx != 0 && chain.endsAs == ReturnBook) {
        // A book taken out before a restart goes back unread.
        const int book = g.Book_idx;
        g.Book_idx = 0;
        Draw_book(a, book, true);
    }
    if (g.Act_no == HangPicture)
        g.PicturePending = 0;
    g.Act_no = chain.endsAs;
    LoadWalkSprites(a);
    // From the storeroom and the kitchen he comes up into the room first, as
    // those errands end.
    const QPoint at = g.RoomPosition;
    if (at.x() == roomplan::place::BackRooms.x() && at.y() > roomplan::place::StairsTop)
        StepUpTimes(a, (at.y() - roomplan::place::StairsTop) / roomplan::place::GridStep);
    ChooseNextAct(a);
}
