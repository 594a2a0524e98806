#include "alchemy_rules.h"

#include "state/game_state.h"
#include "state/items.h"

#include <algorithm>

namespace {

using namespace material;

int slotSum(const GameState& g, int first, int last)
{
    int sum = 0;
    for (int s = first; s <= last; ++s)
        sum += g.Sozai_cnt[size_t(s)];
    return sum;
}

} // namespace

int SozaiSum(const GameState& g, int group)
{
    switch (group) {
    case 0: {
        int empty = 0;
        int smallest = 0;
        for (int s = kFirstRaw; s <= kLastRaw; ++s) {
            const int n = g.Sozai_cnt[size_t(s)];
            if (n == 0)
                ++empty;
            else if (smallest == 0 || n < smallest)
                smallest = n;
        }
        return empty >= 3 ? 0 : 2 * smallest;
    }
    case 1: return slotSum(g, kFirstPair, kLastPair);
    case 2: return slotSum(g, kFirstTriple, kLastTriple);
    case 3: return g.Sozai_cnt[Quad];
    default: return 0;
    }
}

bool ItemRuleHolds(const GameState& g, int item)
{
    if (!IsItem(item) || g.Item_cnt[size_t(item)] != 0)
        return false;
    const ItemRecipe& r = ItemInfo(item).recipe;
    return g.Porun_level >= r.level && SozaiSum(g, 1) >= r.pairs && SozaiSum(g, 2) >= r.triples
           && SozaiSum(g, 3) >= r.fours;
}

bool SeasonalRuleHolds(const GameState& g, int month)
{
    for (int s = kFirstPair; s <= kLastPair; ++s)
        if (g.Sozai_cnt[size_t(s)] < 5)
            return false;
    return month != g.Resent_SItem;
}

bool CanCraft(const GameState& g, DateTime now)
{
    if (SozaiSum(g, 0) > 1 || SeasonalRuleHolds(g, now.month()))
        return true;
    for (int i = item::kFirst; i <= item::kLast; ++i)
        if (ItemRuleHolds(g, i))
            return true;
    return false;
}
