/*
 * Tests the stock checks. CraftNotPaidFor compares a MaterialStock from before and after a craft
 * against a recipe number. StockChangedOutsideCrafting and MealNotPaidFor judge changes made
 * outside crafting. Each check returns empty text when the change is sound. A simulated day with
 * food and materials stocked must then log crafts whose kind fits the recipe number, and meals
 * whose dish lies from 1 to 8.
 */
#include "stock_checks.h"
#include "life_simulator.h"

#include "support/atelier_fixture.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(StockChecks, ACraftMustTakeWhatItsRecipeTakes)
{
    // Slots count from 1 and slot 0 stays 0: slots 1-4 hold 5, slots 5-10 hold 10, slots 11-14
    // hold 3, and slot 15 holds 2.
    const MaterialStock before{0, 5, 5, 5, 5, 10, 10, 10, 10, 10, 10, 3, 3, 3, 3, 2};
    struct Case {
        const char* what;
        int recipe;
        std::function<void(MaterialStock&)> change;
        bool sound;
    };
    // Recipe 0, for example, must take one unit from each of slots 1 and 2 and add one to slot 5.
    // The frame case takes 4 × 2 + 2 × 1 = 10 units from slots 5-10.
    const Case cases[] = {
        {"2系A made", 0, [](MaterialStock& s) { --s[1]; --s[2]; ++s[5]; }, true},
        {"2系A without its 軽金属", 0, [](MaterialStock& s) { --s[1]; ++s[5]; }, false},
        {"2系A from the wrong raw material", 0, [](MaterialStock& s) { --s[1]; --s[3]; ++s[5]; }, false},
        {"3系A made", 6, [](MaterialStock& s) { --s[2]; --s[3]; --s[4]; ++s[11]; }, true},
        {"4系 made twice", 10, [](MaterialStock& s) { --s[1]; --s[2]; --s[3]; --s[4]; s[15] += 2; }, false},
        {"the frame: ten visits, slots 5 to 8 twice", 18,
         [](MaterialStock& s) { for (int slot = 5; slot <= 10; ++slot) s[slot] -= slot <= 8 ? 2 : 1; }, true},
        {"the frame, two units from each of two slots", 18, [](MaterialStock& s) { s[5] -= 2; s[6] -= 2; }, false},
        {"an item from nothing", 18, [](MaterialStock&) {}, false},
        {"an item that takes a raw material", 11, [](MaterialStock& s) { --s[5]; --s[1]; }, false},
        {"the cushion takes slot 15 down to none", 19, [](MaterialStock& s) { s[15] = 0; }, true},
        {"an item that adds a compound", 19, [](MaterialStock& s) { s[15] = 0; ++s[14]; }, false},
        {"the seasonal item: five visits of each pair slot", 20,
         [](MaterialStock& s) { for (int slot = 5; slot <= 10; ++slot) s[slot] -= 5; }, true},
    };
    for (const Case& c : cases) {
        // A fresh copy per case, so only that case's change is judged.
        MaterialStock after = before;
        c.change(after);
        EXPECT_EQ(CraftNotPaidFor(before, after, c.recipe).isEmpty(), c.sound) << c.what;
    }
}

TEST(StockChecks, AnItemTakesOnlyFromTheSlotsItsVisitsReach)
{
    // The magic hand's two visits reach slots 5 and 6 alone: with the pairs
    // in slots 9 and 10 it is made and takes nothing.
    const MaterialStock before{0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1};
    MaterialStock taken = before;
    --taken[9];
    // With only slots 9 and 10 stocked, recipe 11 changing nothing is accepted, but taking one
    // unit from slot 9 is refused.
    EXPECT_TRUE(CraftNotPaidFor(before, before, 11).isEmpty());
    EXPECT_FALSE(CraftNotPaidFor(before, taken, 11).isEmpty());
}

TEST(StockChecks, OnlyTheLanternTakesMaterialsAwayFromTheTableAndMealsTakeTheirFood)
{
    const MaterialStock before{0, 5, 5, 5, 5};
    MaterialStock burnt = before;
    --burnt[1];
    // From 5 units each in slots 1-4, losing a unit from slot 1 is accepted, while gaining one
    // there or losing one from slot 3 is refused.
    EXPECT_TRUE(StockChangedOutsideCrafting(before, burnt).isEmpty());
    MaterialStock grown = before;
    ++grown[1];
    EXPECT_FALSE(StockChangedOutsideCrafting(before, grown).isEmpty());
    MaterialStock taken = before;
    --taken[3];
    EXPECT_FALSE(StockChangedOutsideCrafting(before, taken).isEmpty());

    // A drop from 50 to 45 with a third argument of 1 is accepted. No drop, or a drop of 10 with
    // 6, is refused.
    EXPECT_TRUE(MealNotPaidFor(50, 45, 1).isEmpty());
    EXPECT_TRUE(MealNotPaidFor(25, 0, 7).isEmpty()) << "never below none";
    EXPECT_FALSE(MealNotPaidFor(50, 50, 1).isEmpty());
    EXPECT_FALSE(MealNotPaidFor(50, 40, 6).isEmpty());
}

TEST(LifeSimulator, AStockedAtelierLogsWhatIsCraftedAndEaten)
{
    QTemporaryDir dir;
    SimulationSettings s;
    s.days = 1;
    s.seed = 2;
    s.start = AtelierHarness::defaultStart();
    // The day is stocked with 60 food and 40 materials, so both crafts and meals can happen.
    s.food = 60;
    s.materials = 40;
    s.logPath = dir.filePath(QStringLiteral("life.jsonl"));
    s.pictures = QStringLiteral(ATELIER_DATA_DIR);
    const SimulationResult result = RunLife(s);
    ASSERT_TRUE(result.breach.isEmpty()) << result.breach.toStdString();

    QFile log(s.logPath);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    int compounds = 0, meals = 0;
    while (!log.atEnd()) {
        const QJsonObject line = QJsonDocument::fromJson(log.readLine()).object();
        const QString ev = line.value(QStringLiteral("ev")).toString();
        if (ev == u"craft") {
            // A missing recipe reads as -1 and so falls in the compound range below.
            const int recipe = line.value(QStringLiteral("recipe")).toInt(-1);
            const QString kind = line.value(QStringLiteral("kind")).toString();
            // Recipes up to 10 are compounds, 11-19 are items and the rest are seasonal, matching
            // the recipe numbers in the cases above.
            EXPECT_EQ(kind, recipe <= 10 ? u"compound" : recipe <= 19 ? u"item" : u"seasonal") << recipe;
            // The comparison adds 1 for a compound and 0 otherwise.
            compounds += kind == u"compound";
        } else if (ev == u"meal") {
            const int dish = line.value(QStringLiteral("dish")).toInt();
            EXPECT_GE(dish, 1);
            EXPECT_LE(dish, 8);
            ++meals;
        }
    }
    EXPECT_GT(compounds, 0);
    EXPECT_GT(meals, 0);
}

} // namespace
