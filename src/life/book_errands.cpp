/*
 * Carries out the book errands: fetching a book, putting it back, and taking or hanging up the
 * magic hand the top row needs. Each errand animates at the shelf and updates Book_idx, the shelf
 * record or HandCarried. It then either walks on to the next errand or hands over to
 * ChooseNextAct, which routes Porun by Act_no and HandReturning. A start-up step drops any book
 * left between shelf and bed.
 */
#include "book_errands.h"

#include "activity.h"
#include "life/atelier.h"
#include "state/timing.h"
#include "choose_next_act.h"
#include "render/bookshelf.h"
#include "render/compositor.h"
#include "render/room_items.h"
#include "state/items.h"
#include "walk.h"
#include "turn_to.h"

namespace {

// Sprite frames of the indoor walking set used at the shelf.
constexpr int kFacingShelf = 3;
constexpr int kReachingOut = 9;
constexpr int kHoldingUp = 10;


void walkTo(AtelierCore& a, QPoint to, int act)
{
    a.life.Destination = to;
    a.g.Act_no = act;
    a.g.ActStep = 0;
    StartWalk(a);
}

bool inTransit(int act) { return !ActIs(act, Reading); }

bool isBookErrand(int act)
{
    return act == TakeBook || act == ReturnBook || act == TakeMagicHand || act == ReturnMagicHand;
}

} // namespace

int ShelfRow(int bookTop)
{
    // Example: a book whose top edge is at 120 is in row 2. Row 1, which needs the magic hand,
    // ends below 96.
    if (bookTop < 96)
        return 1;
    if (bookTop < 154)
        return 2;
    if (bookTop < 212)
        return 3;
    return 4;
}

// Row 1 gives frame 14 and row 4 gives frame 11.
int ReachingFrame(int row) { return 15 - row; }

Task<> activities::TakeOrReturnBook(Atelier& a, int returning, bool)
{
    GameState& g = a.core.g;
    a.core.runner.stop();
    EraseSprite(a.stage);
    const int book = g.Book_idx;
    const int row = ShelfRow(ShelfPlace(g, book).y());
    const int reach = ReachingFrame(row);
    DrawSprite(a.stage, kFacingShelf, 0, 0);
    co_await Pause(a.core, 5);
    DrawSprite(a.stage, reach, 0, 0);
    co_await Pause(a.core, 10);
    EraseSprite(a.stage);
    // Returning marks the book read and clears Book_idx. In the drawing, only the sign of the
    // index passed to Draw_book differs between the two ways.
    if (returning) {
        Draw_book(a.stage, book, false);
        g.Shelf[size_t(book)].read = 1;
        g.Book_idx = 0;
    } else {
        Draw_book(a.stage, -book, false);
    }
    DrawSprite(a.stage, reach, 0, 0);
    co_await Pause(a.core, 5);
    DrawSprite(a.stage, kFacingShelf, 0, 0);
    co_await Pause(a.core, 5);
    // After a top-row book, taken or returned, he walks to hang the magic hand back. ChooseNextAct
    // then reads HandReturning to send him on to the bed or to a fresh choice.
    if (row == 1)
        walkTo(a.core, roomplan::place::MagicHand, ReturnMagicHand);
    else
        ChooseNextAct(a);
}

Task<> activities::TakeOrReturnMagicHand(Atelier& a, int returning, bool)
{
    GameState& g = a.core.g;
    co_await TurnTo(a, kFacingShelf);
    DrawSprite(a.stage, kReachingOut, 0, 0);
    co_await Pause(a.core, 5);
    DrawSprite(a.stage, kHoldingUp, 0, 0);
    co_await Pause(a.core, 5);
    EraseSprite(a.stage);
    a.core.life.HandCarried = returning ? 0 : 1;
    DrawRoomItem(a.stage, returning ? item::MagicHand : -item::MagicHand, 0, 0);
    DrawSprite(a.stage, kHoldingUp, 0, 0);
    co_await Pause(a.core, 5);
    DrawSprite(a.stage, kReachingOut, 0, 0);
    co_await Pause(a.core, 5);
    if (returning) {
        ChooseNextAct(a);
        co_return;
    }
    // With the hand taken, he walks to the column under the book to fetch it or put it back, as
    // HandReturning says.
    const QPoint column(ShelfColumn(ShelfPlace(g, g.Book_idx).x()), roomplan::place::ShelfRow);
    walkTo(a.core, column, a.core.life.HandReturning ? ReturnBook : TakeBook);
}

void ShelveBookLeftInTransit(AtelierCore& a)
{
    GameState& g = a.g;
    if (g.Book_idx == 0 || !inTransit(g.Act_no))
        return;
    // The save marked the book read if he had finished it, and the loading
    // of the shelf counted it; one he had not read yet stays unread, to be
    // fetched again.
    g.Book_idx = 0;
    // Only the errand acts are cleared; any other act that is not reading keeps its number.
    if (isBookErrand(g.Act_no))
        g.Act_no = NoActivity;
}
