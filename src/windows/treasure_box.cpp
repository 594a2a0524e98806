#include "treasure_box.h"

// The search and the window come with the treasures themselves; until then
// Porun finds nothing and the box holds nothing to show.
void TreasureSearch(Atelier&) {}

void ShowTreasureBox(Atelier&) {}
