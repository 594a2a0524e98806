/*
 * Tests the alchemy rules on a GameState's material slots, built by stocked and driven by a
 * scripted random source. The cases fix how stock is measured by group and used up slot by slot.
 * They fix which compound, item or seasonal item is chosen for a level, month and draw, and that a
 * full product is never chosen. They also fix what each craft takes from the stock and what it
 * records.
 */
#include "life/alchemy_rules.h"
#include "state/life_state.h"
#include "state/game_state.h"

#include <gtest/gtest.h>

#include <deque>

namespace {

using Stock = std::array<int, 16>;

// Draws from a script, then 0.5 (a middle value) once it is used up.
struct ScriptedRand {
    std::deque<double> values;
    // Counts every call, including those answered with the 0.5 default, so a test can tell how
    // many draws a choice made.
    int used = 0;
    double operator()()
    {
        ++used;
        if (values.empty())
            return 0.5;
        const double v = values.front();
        values.pop_front();
        return v;
    }
};

// Round(Rand x 4) is 0 for draws below 1/8 and 4 from 7/8 on.
constexpr double kRoundsTo0 = 0.01;
constexpr double kRoundsTo4 = 0.99;

// Items count as made unless allItemsMade is false, which keeps item rules out of compound tests;
// slot 0 of Item_cnt is always cleared.
GameState stocked(Stock stock, int level = 0, bool allItemsMade = true)
{
    GameState g;
    g.Sozai_cnt = stock;
    g.Porun_level = level;
    g.Item_cnt.fill(allItemsMade ? 1 : 0);
    g.Item_cnt[0] = 0;
    return g;
}

// ChooseCraft draws from this copy through std::ref, so the caller never sees its use count; the
// last test calls ChooseCraft directly for that reason.
Craft choose(const GameState& g, ScriptedRand rand = {}, int month = 5)
{
    return ChooseCraft(g, month, std::ref(rand));
}

// Groups 1 to 3 are plain sums of slots 5–10, 11–14 and 15: the last row gives 1+…+6 = 21, 7+…+10
// = 34 and 11. Group 0 is no plain sum of slots 1–4: four slots of 1 give 2, and three empty raw
// slots give 0.
TEST(AlchemyRules, StockMeasures)
{
    struct Case {
        Stock stock;
        int raw, pairs, triples, four;
    };
    const Case cases[] = {
        {{0, 5, 5, 0, 0}, 10, 0, 0, 0},
        {{0, 7, 2, 9, 0}, 4, 0, 0, 0},
        {{0, 3, 0, 0, 0}, 0, 0, 0, 0},             // three raw materials out
        {{0, 0, 0, 0, 0}, 0, 0, 0, 0},
        {{0, 1, 1, 1, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 2, 21, 34, 11},
    };
    for (const Case& c : cases) {
        const GameState g = stocked(c.stock);
        EXPECT_EQ(SozaiSum(g, 0), c.raw);
        EXPECT_EQ(SozaiSum(g, 1), c.pairs);
        EXPECT_EQ(SozaiSum(g, 2), c.triples);
        EXPECT_EQ(SozaiSum(g, 3), c.four);
    }
}

// Slots 6, 7 and 9 tie at 3 in group 1, and slots 12 and 13 tie at 1 in group 2, so the lowest of
// each wins. On empty stock, group 1 gives its first slot, 5.
TEST(AlchemyRules, ScarcestProductTakesTheLowestSlotOnTies)
{
    EXPECT_EQ(ScarcestProduct(stocked({0, 0, 0, 0, 0, 4, 3, 3, 9, 3, 5, 2, 1, 1, 7}), 1), 6);
    EXPECT_EQ(ScarcestProduct(stocked({0, 0, 0, 0, 0, 4, 3, 3, 9, 3, 5, 2, 1, 1, 7}), 2), 12);
    EXPECT_EQ(ScarcestProduct(stocked({}), 1), 5);
    EXPECT_EQ(ScarcestProduct(stocked({}), 3), 0);
}

// n counts visits, not units: a visit to an empty slot takes nothing but still counts, and no slot
// drops below zero. In the third row, eight visits run 5..10 then 5 and 6, so slot 5 drops once
// and finds itself empty on its second visit.
TEST(AlchemyRules, UseSozaiVisitsTheSlotsInTurnAndSkipsEmptyOnes)
{
    struct Case {
        Stock before;
        int group, n;
        Stock after;
    };
    const Case cases[] = {
        // Ten visits of 5..10 reach slot 5 twice.
        {{0, 0, 0, 0, 0, 10}, 1, 10, {0, 0, 0, 0, 0, 8}},
        {{0, 0, 0, 0, 0, 5, 5, 5, 5, 5, 5}, 1, 30, {}},
        {{0, 0, 0, 0, 0, 1, 0, 4, 4, 0, 4}, 1, 8, {0, 0, 0, 0, 0, 0, 0, 3, 3, 0, 3}},
        {{0, 9, 9, 9, 9, 0, 0, 0, 0, 0, 0, 3, 3, 3, 3}, 2, 5, {0, 9, 9, 9, 9, 0, 0, 0, 0, 0, 0, 1, 2, 2, 2}},
        {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 12}, 3, 10, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2}},
        {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5}, 3, 10, {}},
    };
    for (const Case& c : cases) {
        GameState g = stocked(c.before);
        UseSozai(g, c.group, c.n);
        EXPECT_EQ(g.Sozai_cnt, c.after) << "group " << c.group << ", n " << c.n;
    }
}

// Each compound takes one unit from each raw slot it uses and adds one to its product slot; for
// example, recipe 6 takes from slots 2, 3 and 4 and fills slot 11.
TEST(AlchemyRules, EachCompoundTakesOneUnitOfItsRawMaterials)
{
    struct Case {
        int recipe;
        Stock after;
    };
    // From 10 of every raw material.
    const Case cases[] = {
        {0, {0, 9, 9, 10, 10, 1}},                              // 2系A: 1 + 2
        {5, {0, 10, 10, 9, 9, 0, 0, 0, 0, 0, 1}},               // 2系F: 3 + 4
        {6, {0, 10, 9, 9, 9, 0, 0, 0, 0, 0, 0, 1}},             // 3系A: 2 + 3 + 4
        {8, {0, 9, 9, 9, 10, 0, 0, 0, 0, 0, 0, 0, 0, 1}},       // 3系C: 1 + 2 + 3
        {10, {0, 9, 9, 9, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}}, // 4系
    };
    for (const Case& c : cases) {
        GameState g = stocked({0, 10, 10, 10, 10});
        LifeState life;
        ApplyRecipe(g, life, c.recipe, 5);
        EXPECT_EQ(g.Sozai_cnt, c.after) << "recipe " << c.recipe;
        // Compounds write nothing to the diary line, unlike the items below.
        EXPECT_TRUE(g.Diary_line[2].isEmpty());
    }
}

TEST(AlchemyRules, OnlyThePossiblePairIsMadeAtALowLevel)
{
    // 2系A is the only pair with both raw materials, whatever is scarcest.
    GameState g = stocked({0, 5, 5, 0, 0, 3, 0, 0, 0, 0, 0}, 10);
    // Slot 6 is scarcest but cannot be made: targets are drawn (10, 9, 7, 5).
    const Craft c = choose(g, {{0.99, 0.7, 0.3, 0.01}});
    // Kind 0 is a pair; of the drawn targets, only the last one, slot 5, has both its raw
    // materials.
    EXPECT_EQ(c.kind, 0);
    EXPECT_EQ(c.recipe, 0);
}

TEST(AlchemyRules, TheTripleAttemptMakesTheOnlyPossibleTripleOrFallsBackToAPair)
{
    // Level 70 and P = 6, but no 土類: no four-material synthesis.
    const GameState g = stocked({0, 3, 3, 3, 0}, 70);
    // A middle draw tries a triple, and only 3系C finds raw slots 1, 2 and 3 all stocked.
    const Craft triple = choose(g, {{0.5}});
    EXPECT_EQ(triple.kind, 1);
    EXPECT_EQ(triple.recipe, 8) << "3系C, slot 13";
    // A draw that rounds to 0 falls back to a pair.
    const Craft pair = choose(g, {{kRoundsTo0}});
    EXPECT_EQ(pair.kind, 0);
    EXPECT_EQ(pair.recipe, 0) << "the scarcest pair, 2系A, can be made";
}

TEST(AlchemyRules, FourMaterialSynthesisNeedsLevel60AndAllFourRawMaterials)
{
    struct Case {
        int level;
        Stock stock;
        double draw;
        int kind;
    };
    const Case cases[] = {
        {60, {0, 2, 2, 2, 2}, 0.5, 2},
        {59, {0, 2, 2, 2, 2}, 0.5, 1},                                                // a triple instead
        {60, {0, 2, 2, 2, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 11}, 0.5, 1},              // plenty of 4系
        {60, {0, 2, 2, 2, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 11}, kRoundsTo4, 2},
        {60, {0, 2, 2, 2, 2, 0, 0, 0, 0, 0, 0, 99, 99, 99, 99, 11}, kRoundsTo0, 2},   // triples full
        {60, {0, 2, 2, 2, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 99}, kRoundsTo4, 1},       // 4系 full
    };
    // With slot 15 empty, a middle draw chooses four materials. Once slot 15 holds 11, a draw that
    // rounds to 4 is needed. Full triples force four materials even on a draw of 0, and a full
    // slot 15 rules them out.
    for (const Case& c : cases) {
        const Craft craft = choose(stocked(c.stock, c.level), {{c.draw}});
        EXPECT_EQ(craft.kind, c.kind) << "level " << c.level << ", 4系 " << c.stock[15];
    }
}

TEST(AlchemyRules, ItemsComeFirstInTheirOrderThenTheSeasonalItem)
{
    // Everything is there for every item.
    const Stock plenty{0, 9, 9, 9, 9, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50};
    // At level 200 with a full stock and no item made yet, every item rule can hold.
    GameState g = stocked(plenty, 200, false);
    std::vector<int> order;
    for (int round = 0; round < 9; ++round) {
        const Craft c = choose(g);
        ASSERT_GE(c.recipe, 11);
        ASSERT_LE(c.recipe, 19);
        // Item i comes as recipe i + 10 and kind i + 2; for example, item 6 is recipe 16, kind 8.
        EXPECT_EQ(c.kind, c.recipe - 8);
        order.push_back(c.recipe - 10);
        // Marking the item as made lets the next round reach the next item in the order.
        g.Item_cnt[size_t(c.recipe - 10)] = 1;
    }
    EXPECT_EQ(order, (std::vector<int>{6, 7, 5, 4, 3, 2, 8, 9, 1}));

    // With all nine items made, October's seasonal item comes as recipe 20, kind 12.
    const Craft seasonal = choose(g, {}, 10);
    EXPECT_EQ(seasonal.kind, 12);
    EXPECT_EQ(seasonal.recipe, 20);
    g.Resent_SItem = 10;
    EXPECT_LT(choose(g, {}, 10).recipe, 11) << "this month's item is already in the room";
}

TEST(AlchemyRules, ItemRulesNeedTheirLevelAndMaterials)
{
    struct Case {
        int item;
        int level;
        Stock stock;
        bool holds;
    };
    const Case cases[] = {
        {1, 0, {0, 0, 0, 0, 0, 1, 1}, true},
        {1, 0, {0, 0, 0, 0, 0, 1}, false},                                       // a sum of 1 is not enough
        {8, 0, {0, 0, 0, 0, 0, 10}, true},
        {4, 29, {0, 0, 0, 0, 0, 20}, false},
        {4, 30, {0, 0, 0, 0, 0, 20}, true},
        {9, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 30}, true},
        {7, 150, {0, 0, 0, 0, 0, 30, 0, 0, 0, 0, 0, 30, 0, 0, 0, 5}, true},
        {7, 150, {0, 0, 0, 0, 0, 30, 0, 0, 0, 0, 0, 30, 0, 0, 0, 4}, false},
        {6, 180, {0, 0, 0, 0, 0, 50, 0, 0, 0, 0, 0, 49, 0, 0, 0, 10}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ItemRuleHolds(stocked(c.stock, c.level, false), c.item), c.holds) << "item " << c.item;
    GameState made = stocked({0, 0, 0, 0, 0, 10}, 0, false);
    made.Item_cnt[8] = 1;
    EXPECT_FALSE(ItemRuleHolds(made, 8)) << "each item is made once";
}

TEST(AlchemyRules, ThePictureFrameComesBeforeTheMagicHandAndTakesTwoUnitsOfSlot5)
{
    GameState g = stocked({0, 0, 0, 0, 0, 10}, 0, false);
    // Only items 1 and 8 stay unmade, and the frame, item 8, comes first in the order.
    for (int i = 2; i <= 7; ++i)
        g.Item_cnt[size_t(i)] = 1;
    g.Item_cnt[9] = 1;
    g.Porun_temp = 12;
    const Craft c = choose(g);
    ASSERT_EQ(c.recipe, 18);
    LifeState life;
    ApplyRecipe(g, life, c.recipe, 5);
    EXPECT_EQ(g.Sozai_cnt[5], 8);
    EXPECT_EQ(g.Item_cnt[8], 1);
    EXPECT_EQ(life.PendingItems[8], 1);
    EXPECT_EQ(g.Resent_Item, 8);
    EXPECT_EQ(g.Porun_temp, 13);
    EXPECT_EQ(g.Diary_line[2], QStringLiteral("額縁、"));
}

TEST(AlchemyRules, TheSeasonalItemTakesFiveOfEachPairAndWaitsToBeSetUp)
{
    GameState g = stocked({0, 0, 0, 0, 0, 5, 5, 5, 5, 5, 6}, 0);
    g.Porun_temp = 20;
    g.Diary_line[2] = QStringLiteral("マジックハンド、");
    LifeState life;
    // Month 6 is what is stored as pending; each pair slot from 5 to 10 loses five, which leaves
    // slot 10 at 1.
    ApplyRecipe(g, life, 20, 6);
    EXPECT_EQ(g.Sozai_cnt, (Stock{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(life.PendingSeasonal, 6);
    EXPECT_EQ(g.Resent_SItem, 0) << "set when it is set up";
    EXPECT_EQ(g.Porun_temp, 20) << "the mood stays at its top";
    EXPECT_EQ(g.Diary_line[2], QStringLiteral("マジックハンド、照る照る坊主、"));
}

TEST(AlchemyRules, CanCraftWithEverythingMadeDependsOnTheRawMaterials)
{
    const DateTime may = DateTime::fromLocal(QDateTime(QDate(2026, 5, 10), QTime(12, 0)));
    struct Case {
        Stock stock;
        bool can;
    };
    const Case cases[] = {
        {{0, 1, 1, 0, 0}, true},                        // P = 2
        {{0, 5, 0, 0, 0}, false},                       // P = 0
        {{0, 0, 0, 0, 0, 5, 5, 5, 5, 5, 4}, false},     // the seasonal item needs 5 of each pair
        {{0, 0, 0, 0, 0, 5, 5, 5, 5, 5, 5}, true},
        {{0, 3, 3, 0, 0, 99}, false},                   // the only pair it could make is full
    };
    for (const Case& c : cases) {
        GameState g = stocked(c.stock);
        EXPECT_EQ(CanCraft(g, may), c.can) << "P = " << SozaiSum(g, 0);
        // With May's item already in the room, the seasonal craft is gone, so a row holds only if
        // the raw measure exceeds 1. The fourth row, whose raw slots are empty, turns false.
        g.Resent_SItem = 5;
        EXPECT_EQ(CanCraft(g, may), SozaiSum(g, 0) > 1 && c.can) << "with May's item in the room";
    }
}

TEST(AlchemyRules, AFullProductIsNeverMadeSoNoSlotPassesTheLimit)
{
    // Only 2系A can be made from these, and it is full; a random target
    // would pick it again and again.
    EXPECT_FALSE(choose(stocked({0, 5, 5, 0, 0, 99}, 10)).made());
    // With no 土類 the scarcest pair (slot 7) cannot be made, and a target
    // is drawn: 10 lacks its materials, 5 and 6 are full, 8 is taken.
    GameState g = stocked({0, 5, 5, 5, 0, 99, 99, 0, 50}, 10);
    // The draws yield targets 10, 5, 6 and 8 in turn.
    ScriptedRand rand{{0.99, 0.01, 0.2, 0.6}};
    const Craft c = ChooseCraft(g, 5, std::ref(rand));
    EXPECT_EQ(c.recipe, 3) << "2系D";
    // Four draws show that the search stops at the first target that can be made.
    EXPECT_EQ(rand.used, 4);
}

} // namespace
