#pragma once

#include "platform/task.h"

class Atelier;
class AtelierCore;

// Shelf rows counted from the top (1) to the lowest (4), by the top edge of
// a book.
int ShelfRow(int bookTop);
// The frame of the indoor walking set in which Porun reaches into a row.
int ReachingFrame(int row);

namespace activities {
// Takes book Book_idx from the shelf (11, variant 0) or puts it back marked
// read (12, variant 1), at the book's column. For the top row he then hangs
// the magic hand up again first.
Task<> TakeOrReturnBook(Atelier& a, int returning, bool redraw);
// Takes the magic hand from its hook for a book of the top row (21,
// variant 0) or hangs it back (22, variant 1).
Task<> TakeOrReturnMagicHand(Atelier& a, int returning, bool redraw);
} // namespace activities

// At start-up: a book that was on its way between the shelf and the bed when
// the program ended goes back to the shelf as the save left it (marked read
// only if he had finished it); the errand is not resumed.
void ShelveBookLeftInTransit(AtelierCore& a);
