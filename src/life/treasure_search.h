#pragma once

class Atelier;

// Looks, on coming home, for a treasure or a picture not found before. The
// search itself shows no window; the treasure window only lists its finds.
void TreasureSearch(Atelier& a);
