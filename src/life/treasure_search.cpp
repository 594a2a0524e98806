#include "treasure_search.h"

// The search comes with the treasures themselves; until then Porun finds
// nothing.
void TreasureSearch(Atelier&) {}
