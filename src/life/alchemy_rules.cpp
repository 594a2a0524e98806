#include "alchemy_rules.h"

#include "state/game_state.h"

#include <algorithm>

namespace {

struct ItemRule {
    int level;    // Porun_level at least
    int pairs;    // SozaiSum(1) at least
    int triples;  // SozaiSum(2) at least
    int fours;    // slot 15 at least
};

// By item number 1 to 9.
constexpr ItemRule kItemRules[10] = {
    {},
    {0, 2, 0, 0},       // magic hand
    {60, 10, 5, 0},     // fake-Porun doll
    {90, 20, 20, 0},    // Mim doll
    {30, 20, 0, 0},     // treasure box
    {120, 10, 30, 2},   // toy tank
    {180, 50, 50, 10},  // toy vacuum
    {150, 30, 30, 5},   // lantern
    {0, 10, 0, 0},      // picture frame
    {0, 0, 0, 30},      // cat cushion
};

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
        for (int s = 1; s <= 4; ++s) {
            const int n = g.Sozai_cnt[size_t(s)];
            if (n == 0)
                ++empty;
            else if (smallest == 0 || n < smallest)
                smallest = n;
        }
        return empty >= 3 ? 0 : 2 * smallest;
    }
    case 1: return slotSum(g, 5, 10);
    case 2: return slotSum(g, 11, 14);
    case 3: return g.Sozai_cnt[15];
    default: return 0;
    }
}

bool ItemRuleHolds(const GameState& g, int item)
{
    if (item < 1 || item > 9 || g.Item_cnt[size_t(item)] != 0)
        return false;
    const ItemRule& r = kItemRules[item];
    return g.Porun_level >= r.level && SozaiSum(g, 1) >= r.pairs && SozaiSum(g, 2) >= r.triples
           && SozaiSum(g, 3) >= r.fours;
}

bool SeasonalRuleHolds(const GameState& g, int month)
{
    for (int s = 5; s <= 10; ++s)
        if (g.Sozai_cnt[size_t(s)] < 5)
            return false;
    return month != g.Resent_SItem;
}

bool CanCraft(const GameState& g, DateTime now)
{
    if (SozaiSum(g, 0) > 1 || SeasonalRuleHolds(g, now.month()))
        return true;
    for (int item = 1; item <= 9; ++item)
        if (ItemRuleHolds(g, item))
            return true;
    return false;
}
