#pragma once

#include <QString>
#include <array>

// The material stock (Sozai_cnt, slots 1 to 15) and the food as a simulated
// run sees them change. Each check returns what is wrong, or empty.
using MaterialStock = std::array<int, 16>;

// A cycle at the work table that made recipe `recipe` changed the stock from
// `before` to `after`: a compound must have taken one unit of each of its raw
// materials and added one unit; an item or seasonal item must have taken
// from the compounds just what its visits of the slots take.
QString CraftNotPaidFor(const MaterialStock& before, const MaterialStock& after, int recipe);
// Between two cycles at the work table only the lantern burns 自然 (slot 1).
QString StockChangedOutsideCrafting(const MaterialStock& before, const MaterialStock& after);
// A meal of dish `dish` took its food (down to none at the least).
QString MealNotPaidFor(int foodBefore, int foodAfter, int dish);
