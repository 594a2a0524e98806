#include "treasure_box.h"

// The window comes with the treasures themselves; until then the box holds
// nothing to show.
void ShowTreasureBox(Atelier&) {}
