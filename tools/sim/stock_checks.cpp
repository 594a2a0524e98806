/*
 * Checks that a simulated run's stock changes follow the game's rules: crafting at the work table,
 * the drift between crafting cycles, and meals. Each check compares a snapshot before with one
 * after, walks slots 1 to 15 in order, and describes the first wrong slot through slotChange, or
 * returns empty when all match. For items the expected stock is built by replaying the visits of
 * each slot group.
 */
#include "stock_checks.h"

#include "life/alchemy_rules.h"
#include "life/meal_rules.h"
#include "state/items.h"

#include <algorithm>

namespace {

QString slotChange(int slot, int before, int after, const QString& why)
{
    return QStringLiteral("Sozai_cnt%1 went from %2 to %3 %4").arg(slot).arg(before).arg(after).arg(why);
}

} // namespace

QString CraftNotPaidFor(const MaterialStock& before, const MaterialStock& after, int recipe)
{
    const QString why = QStringLiteral("when recipe %1 was made").arg(recipe);
    // A compound's product slot is recipe + 5, so recipe 0 makes slot 5; every slot not named
    // below must stay the same.
    if (recipe >= 0 && recipe < kFirstItemRecipe) {
        const int product = recipe + 5;
        for (int slot = 1; slot <= 15; ++slot) {
            int change = 0;
            // Raw slots 1 to 4 lose one unit where their bit is set in CompoundInputs; a mask of
            // 0b0101 takes from slots 1 and 3.
            if (slot == product)
                change = 1;
            else if (slot <= 4 && (CompoundInputs(product) & (1 << (slot - 1))))
                change = -1;
            if (after[size_t(slot)] - before[size_t(slot)] != change)
                return slotChange(slot, before[size_t(slot)], after[size_t(slot)], why);
        }
        return {};
    }
    // An item takes units from the compounds by visits: n visits go round
    // the slots of their group from its first one, each taking a unit where
    // there is one, so a slot visited v times loses min(v, what it held).
    const int item = recipe - 10;
    const ItemRecipe uses = recipe == kSeasonalRecipe ? ItemRecipe{0, kSeasonalPairUses, 0, 0}
                                                      : IsItem(item) ? ItemInfo(item).recipe : ItemRecipe{};
    MaterialStock expected = before;
    const auto visitRound = [&](int first, int last, int visits) {
        const int slotCount = last - first + 1;
        for (int slot = first; slot <= last; ++slot) {
            // Visits are spread from the group's first slot: 5 visits over 3 slots give 5/3 = 1
            // each, plus one more for the first 5%3 = 2 slots, so 2, 2 and 1.
            const int visited = visits / slotCount + (slot - first < visits % slotCount ? 1 : 0);
            expected[size_t(slot)] -= std::min(visited, before[size_t(slot)]);
        }
    };
    visitRound(material::kFirstPair, material::kLastPair, uses.pairs);
    visitRound(material::kFirstTriple, material::kLastTriple, uses.triples);
    visitRound(material::Quad, material::Quad, uses.fours);
    for (int slot = 1; slot <= 15; ++slot)
        if (after[size_t(slot)] != expected[size_t(slot)])
            return slotChange(slot, before[size_t(slot)], after[size_t(slot)],
                              why + QStringLiteral(", not %1").arg(expected[size_t(slot)]));
    return {};
}

QString StockChangedOutsideCrafting(const MaterialStock& before, const MaterialStock& after)
{
    for (int slot = 1; slot <= 15; ++slot) {
        // Slot 1 may only go down; a rise there, or any change elsewhere, is reported.
        const bool burnt = slot == 1 && after[1] < before[1];
        if (after[size_t(slot)] != before[size_t(slot)] && !burnt)
            return slotChange(slot, before[size_t(slot)], after[size_t(slot)], QStringLiteral("outside the work table"));
    }
    return {};
}

QString MealNotPaidFor(int foodBefore, int foodAfter, int dish)
{
    // The expected food is clamped at zero: with 3 food and a dish taking 5, Food_cnt must be 0.
    const int expected = std::max(0, foodBefore - DishOf(dish).food);
    if (foodAfter == expected)
        return {};
    return QStringLiteral("Food_cnt went from %1 to %2 for dish %3, which takes %4")
        .arg(foodBefore).arg(foodAfter).arg(dish).arg(DishOf(dish).food);
}
