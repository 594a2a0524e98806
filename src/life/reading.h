#pragma once

#include "platform/task.h"

#include <QRect>

class Atelier;

namespace activities {
// Reads book Book_idx on the bed: sitting up against the wall (3, variant 0)
// or on his stomach (4, variant 1). The held book shows the colour of its
// genre and its pages turn now and then; the longer the genre, the longer
// he reads.
Task<> ReadBook(Atelier& a, int variant, bool redraw);
} // namespace activities

// The end of the book in hand: its genre works on Porun, it is counted as
// read, the reading picture in `area` gives way to the room and he is sent
// to put the book back.
void FinishReading(Atelier& a, const QRect& area);
