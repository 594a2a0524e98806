#include "stock_checks.h"

#include "life/alchemy_rules.h"
#include "life/meal_rules.h"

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
    if (recipe >= 0 && recipe < kFirstItemRecipe) {
        const int product = recipe + 5;
        for (int slot = 1; slot <= 15; ++slot) {
            int change = 0;
            if (slot == product)
                change = 1;
            else if (slot <= 4 && (CompoundInputs(product) & (1 << (slot - 1))))
                change = -1;
            if (after[size_t(slot)] - before[size_t(slot)] != change)
                return slotChange(slot, before[size_t(slot)], after[size_t(slot)], why);
        }
        return {};
    }
    bool used = false;
    for (int slot = 1; slot <= 15; ++slot) {
        const int change = after[size_t(slot)] - before[size_t(slot)];
        if (change > 0 || (slot <= 4 && change != 0))
            return slotChange(slot, before[size_t(slot)], after[size_t(slot)], why);
        used = used || change < 0;
    }
    return used ? QString() : QStringLiteral("recipe %1 was made from nothing").arg(recipe);
}

QString StockChangedOutsideCrafting(const MaterialStock& before, const MaterialStock& after)
{
    for (int slot = 1; slot <= 15; ++slot) {
        const bool burnt = slot == 1 && after[1] < before[1];
        if (after[size_t(slot)] != before[size_t(slot)] && !burnt)
            return slotChange(slot, before[size_t(slot)], after[size_t(slot)], QStringLiteral("outside the work table"));
    }
    return {};
}

QString MealNotPaidFor(int foodBefore, int foodAfter, int dish)
{
    const int expected = std::max(0, foodBefore - DishOf(dish).food);
    if (foodAfter == expected)
        return {};
    return QStringLiteral("Food_cnt went from %1 to %2 for dish %3, which takes %4")
        .arg(foodBefore).arg(foodAfter).arg(dish).arg(DishOf(dish).food);
}
