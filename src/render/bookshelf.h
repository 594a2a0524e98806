#pragma once

#include <QRect>

class Atelier;
struct GameState;

// The place of book n on the shelf; with draw set, also copies the spines of
// books 1 to n into `work` (no darkening, no presenting). n = 0 gives
// (107, 50, 0, 0).
QRect ShelfLayout(Atelier& a, int n, bool draw);
// The place of book n by the layout rule alone.
QRect ShelfPlace(const GameState& g, int n);
// The shelf is full once a book of the top row ends within 10 pixels of the
// shelf's right end.
bool ShelfFullAt(const QRect& book);

// n = 0: the whole shelf; n > 0: book n put in its place; n < 0: book -n
// taken out. Keeps `shelf_save` equal to the undarkened shelf region.
void Draw_book(Atelier& a, int n, bool refresh);
