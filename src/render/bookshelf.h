#pragma once

#include "state/shelf_layout.h"

#include <QRect>

class Stage;

// The place of book n on the shelf; with draw set, also copies the spines of
// books 1 to n into `work` (no darkening, no presenting). n = 0 gives
// (107, 50, 0, 0).
QRect ShelfLayout(Stage& a, int n, bool draw);

// n = 0: the whole shelf; n > 0: book n put in its place; n < 0: book -n
// taken out. Keeps `shelf_save` equal to the undarkened shelf region.
void Draw_book(Stage& a, int n, bool refresh);
