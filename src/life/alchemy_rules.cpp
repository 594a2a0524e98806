/*
 * Decides what Porun makes at the work table and applies it to the material counts in GameState.
 * CanCraft says whether any rule holds. ChooseCraft tries the nine items in a fixed order, then
 * the seasonal item, then a compound picked by level, stock and the supplied rand. ApplyRecipe
 * turns the chosen recipe number into changes of the counts. Each check reads the stock as the
 * previous ApplyRecipe left it.
 */
#include "alchemy_rules.h"

#include "state/life_state.h"
#include "platform/random_source.h"
#include "state/game_state.h"
#include "state/items.h"
#include "state/mood.h"
#include "state/day_counts.h"

#include <algorithm>
#include <array>

namespace {

using namespace material;

// The order in which the item rules are tried.
constexpr std::array<int, 9> kItemOrder{item::ToyVacuum, item::Lantern,  item::ToyTank,
                                        item::TreasureBox, item::MimDoll, item::PorunDoll,
                                        item::PictureFrame, item::CatCushion, item::MagicHand};

// SeasonalRuleHolds asks for at least this many in every pair slot. The seasonal recipe's 30
// round-robin takes over the six pair slots remove exactly five from each, so every take finds a
// unit.
constexpr int kSeasonalEachPair = 5;  // units in each of slots 5 to 10

int slotSum(const GameState& g, int first, int last)
{
    int sum = 0;
    for (int s = first; s <= last; ++s)
        sum += g.Sozai_cnt[size_t(s)];
    return sum;
}

bool anyPossible(const GameState& g, int first, int last)
{
    for (int s = first; s <= last; ++s)
        if (CompoundPossible(g, s))
            return true;
    return false;
}

bool allRawThere(const GameState& g)
{
    for (int m = kFirstRaw; m <= kLastRaw; ++m)
        if (g.Sozai_cnt[size_t(m)] < 1)
            return false;
    return true;
}

// A 1-in-n style draw that tips the making towards the rarer compounds while
// few of them are in stock: true with probability 7/8 when `few`, else 1/8.
bool favoured(bool few, const std::function<double()>& rand)
{
    const int r = roundHalfEven(rand() * 4);
    return few ? r != 0 : r == 4;
}

// The target among first..last: the scarcest product, or, while that cannot
// be made, one drawn at random. Some slot of the range must be possible.
int pickTarget(const GameState& g, int group, int first, int spread, const std::function<double()>& rand)
{
    // Starts from the scarcest product so stocks even out. While that one is full or lacks a raw
    // input, it draws first + round(rand * spread), which reaches every slot of the range. Only
    // the caller's anyPossible check lets this loop end.
    int target = ScarcestProduct(g, group);
    while (!CompoundPossible(g, target))
        target = first + roundHalfEven(rand() * spread);
    return target;
}

Craft pairChoice(const GameState& g, const std::function<double()>& rand)
{
    if (!anyPossible(g, kFirstPair, kLastPair))
        return {};
    // Recipe numbers count from the first pair slot, so pair slots 5 to 10 give recipes 0 to 5 and
    // triples 11 to 14 give 6 to 9.
    return {0, pickTarget(g, 1, kFirstPair, kLastPair - kFirstPair, rand) - kFirstPair};
}

Craft tripleAttempt(const GameState& g, const std::function<double()>& rand)
{
    // Triples are tried when the pair slots together hold 594 units (six full slots), or when the
    // favoured draw succeeds, which is likely while the triples total 50 or fewer. Otherwise, or
    // when no triple can be made, a pair is chosen.
    const bool wanted = SozaiSum(g, 1) >= 6 * kMaxStock || favoured(SozaiSum(g, 2) <= 50, rand);
    if (wanted && anyPossible(g, kFirstTriple, kLastTriple))
        return {1, pickTarget(g, 2, kFirstTriple, kLastTriple - kFirstTriple, rand) - kFirstPair};
    return pairChoice(g, rand);
}

Craft compoundChoice(const GameState& g, const std::function<double()>& rand)
{
    // The raw measure gates by level. Since p is twice the smallest non-zero raw count, p >= 4
    // needs that count to be at least 2 and p >= 2 at least 1, with at most two raw slots empty.
    const int p = SozaiSum(g, 0);
    if (g.Porun_level >= 60 && p >= 4) {
        // Recipe 10 (slot 15) needs level 60, every raw slot stocked and slot 15 not full. It also
        // needs 396 units across the triples or the favoured draw, which is likely while slot 15
        // holds 10 or fewer.
        if (allRawThere(g) && CompoundPossible(g, Quad)
            && (SozaiSum(g, 2) >= 4 * kMaxStock || favoured(SozaiSum(g, 3) <= 10, rand)))
            return {2, 10};
        return tripleAttempt(g, rand);
    }
    if (g.Porun_level >= 30 && p >= 3)
        return tripleAttempt(g, rand);
    if (p >= 2)
        return pairChoice(g, rand);
    return {};
}

} // namespace

int SozaiSum(const GameState& g, int group)
{
    switch (group) {
    // Example: raw counts 3, 0, 5, 2 give one empty slot and smallest 2, so the result is 4;
    // counts 0, 0, 0, 7 give 0.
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

int ScarcestProduct(const GameState& g, int group)
{
    if (group != 1 && group != 2)
        return 0;
    const int first = group == 1 ? kFirstPair : kFirstTriple;
    const int last = group == 1 ? kLastPair : kLastTriple;
    int best = first;
    for (int s = first + 1; s <= last; ++s)
        if (g.Sozai_cnt[size_t(s)] < g.Sozai_cnt[size_t(best)])
            best = s;
    return best;
}

void UseSozai(GameState& g, int group, int n)
{
    if (group == 3) {
        int& four = g.Sozai_cnt[Quad];
        four = four <= n ? 0 : four - n;
        return;
    }
    if (group != 1 && group != 2)
        return;
    const int first = group == 1 ? kFirstPair : kFirstTriple;
    const int count = group == 1 ? kLastPair - kFirstPair + 1 : kLastTriple - kFirstTriple + 1;
    // Example: group 1 with n = 8 visits slots 5 to 10 once, then 5 and 6 again. An empty slot is
    // passed over without taking from the next one, so fewer than n units may go.
    for (int visit = 0; visit < n; ++visit) {
        int& slot = g.Sozai_cnt[size_t(first + visit % count)];
        if (slot > 0)
            --slot;
    }
}

void AddSozai(GameState& g, int slot, int amount) { g.Sozai_cnt[size_t(slot)] += amount; }

int CompoundInputs(int slot) { return MaterialInfo(slot).inputs; }

bool CompoundPossible(const GameState& g, int slot)
{
    const int inputs = CompoundInputs(slot);
    if (inputs == 0 || g.Sozai_cnt[size_t(slot)] >= kMaxStock)
        return false;
    // Bit m - 1 of the mask stands for raw slot m: bit 0 for slot 1, bit 3 for slot 4.
    for (int m = kFirstRaw; m <= kLastRaw; ++m)
        if ((inputs & (1 << (m - 1))) && g.Sozai_cnt[size_t(m)] < 1)
            return false;
    return true;
}

bool ItemRuleHolds(const GameState& g, int item)
{
    // Each item is made once: ApplyRecipe sets Item_cnt to 1, which shuts its rule from then on.
    if (!IsItem(item) || g.Item_cnt[size_t(item)] != 0)
        return false;
    const ItemRecipe& r = ItemInfo(item).recipe;
    return g.Porun_level >= r.level && SozaiSum(g, 1) >= r.pairs && SozaiSum(g, 2) >= r.triples
           && SozaiSum(g, 3) >= r.fours;
}

bool SeasonalRuleHolds(const GameState& g, int month)
{
    for (int s = kFirstPair; s <= kLastPair; ++s)
        if (g.Sozai_cnt[size_t(s)] < kSeasonalEachPair)
            return false;
    return month != g.Resent_SItem;
}

bool CanCraft(const GameState& g, DateTime now)
{
    // True when the raw measure is at least 2 and some compound slot up to kLast is makeable, or
    // when the seasonal rule or any item rule holds.
    if ((SozaiSum(g, 0) > 1 && anyPossible(g, kFirstPair, kLast)) || SeasonalRuleHolds(g, now.month()))
        return true;
    for (int i = item::kFirst; i <= item::kLast; ++i)
        if (ItemRuleHolds(g, i))
            return true;
    return false;
}

Craft ChooseCraft(const GameState& g, int month, const std::function<double()>& rand)
{
    // The first item in kItemOrder whose rule holds wins; item i becomes kind i + 2 and recipe i +
    // 10, so item 1 gives kind 3 and recipe 11.
    for (const int i : kItemOrder)
        if (ItemRuleHolds(g, i))
            return {i + 2, i + 10};
    if (SeasonalRuleHolds(g, month))
        return {kSeasonalKind, kSeasonalRecipe};
    return compoundChoice(g, rand);
}

void ApplyRecipe(GameState& g, LifeState& life, int recipe, int month)
{
    // A compound recipe takes one unit from each raw input of slot recipe + 5 and adds one unit
    // there. The raw counts stay non-negative only because CompoundPossible required one of each
    // input.
    if (recipe >= 0 && recipe < kFirstItemRecipe) {
        const int product = recipe + kFirstPair;
        for (int m = kFirstRaw; m <= kLastRaw; ++m)
            if (CompoundInputs(product) & (1 << (m - 1)))
                AddSozai(g, m, -1);
        AddSozai(g, product, 1);
        return;
    }
    if (recipe >= kFirstItemRecipe && recipe < kSeasonalRecipe) {
        // Recipes 11 to 19 map back to items 1 to 9. Their pair, triple and slot-15 units go as
        // UseSozai takes them, and the item is then marked owned in GameState and waiting in
        // LifeState.
        const int item = recipe - 10;
        const ItemRecipe& r = ItemInfo(item).recipe;
        if (r.pairs > 0)
            UseSozai(g, 1, r.pairs);
        if (r.triples > 0)
            UseSozai(g, 2, r.triples);
        if (r.fours > 0)
            UseSozai(g, 3, r.fours);
        g.Item_cnt[size_t(item)] = 1;
        life.PendingItems[size_t(item)] = 1;
        g.Resent_Item = item;
        RaiseMood(g);
        ListForDiary(g, 2, ItemName(item) + u'、');
        return;
    }
    // The seasonal item leaves only the month in PendingSeasonal; no count in GameState records it
    // here.
    if (recipe == kSeasonalRecipe) {
        UseSozai(g, 1, kSeasonalPairUses);
        life.PendingSeasonal = month;
        RaiseMood(g);
        ListForDiary(g, 2, SeasonalItemName(month) + u'、');
    }
}

QString ItemName(int item)
{
    return IsItem(item) ? QString::fromUtf16(ItemInfo(item).diaryName) : QString();
}

QString SeasonalItemName(int month)
{
    return IsSeasonalItem(month) ? QString::fromUtf16(SeasonalInfo(month).diaryName) : QString();
}
