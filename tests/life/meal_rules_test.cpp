/*
 * Checks the meal rules on their own, without an atelier. dishShares draws from ChooseDish with a
 * RandomSource seeded with 7, so the shares are the same on every run. ServeDish is checked for
 * what it takes from Food_cnt and what it adds to the diary line.
 */
#include "life/meal_rules.h"
#include "platform/random_source.h"
#include "state/game_state.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// How often each dish is chosen over many meals.
std::map<int, double> dishShares(int skill, int food, int meals = 20000)
{
    RandomSource random(7);
    std::map<int, int> counts;
    for (int i = 0; i < meals; ++i)
        ++counts[ChooseDish(skill, food, [&random] { return random.next(); })];
    std::map<int, double> shares;
    for (const auto& [dish, count] : counts)
        shares[dish] = double(count) / meals;
    return shares;
}

TEST(MealRules, TheDishFollowsTheSkillAndWhatTheFoodPaysFor)
{
    // At skill 1 only the sandwich can be drawn, whatever the food.
    EXPECT_EQ(dishShares(1, 99, 200), (std::map<int, double>{{Sandwich, 1.0}}));

    const auto upToToast = dishShares(8, 12);
    ASSERT_EQ(upToToast.size(), 4u) << "dishes 5 to 8 cost more than 12";
    for (const auto& [dish, share] : upToToast) {
        EXPECT_LE(dish, HoneyToast);
        EXPECT_NEAR(share, 0.25, 0.02) << "dish " << dish;
    }

    const auto all = dishShares(9, 99);
    ASSERT_EQ(all.size(), 8u);
    // At skill 9 one of nine draws is made, and the ninth maps to the sandwich as well. The
    // sandwich therefore comes out at 2/9 and every other dish at 1/9.
    EXPECT_NEAR(all.at(Sandwich), 2.0 / 9, 0.02) << "the ninth draw is the sandwich too";
    EXPECT_NEAR(all.at(Dango), 1.0 / 9, 0.02);

    // With 4 food only the cheapest two dishes remain.
    EXPECT_EQ(dishShares(9, 4, 500).size(), 2u) << "with too little food only the cheapest two";
}

TEST(MealRules, ServingTakesTheFoodAndWritesTheDish)
{
    struct Case {
        int dish;
        int foodBefore, foodAfter;
        const char16_t* diary;
    };
    const Case cases[] = {
        {Sandwich, 12, 7, u"サンドイッチ、"},
        {MeatSpaghetti, 10, 0, u"ミートスパゲティ、"},
        {Ramen, 40, 25, u"ラーメン、"},
        {RaspberryTart, 30, 0, u"ラズベリータルト、"},
        {Dango, 99, 79, u"三色団子、"},
        {CurryRice, 3, 0, u"カレーライス、"}, // never below none
    };
    for (const Case& c : cases) {
        GameState g;
        g.Food_cnt = c.foodBefore;
        g.Diary_line[1] = QStringLiteral("ピザ、");
        // The cases show the costs: the sandwich takes 5 (12 to 7), ramen 15 and dango 20. Food
        // never drops below 0, as the spaghetti, tart and curry cases show.
        ServeDish(g, c.dish);
        EXPECT_EQ(g.Food_cnt, c.foodAfter) << "dish " << c.dish;
        EXPECT_EQ(g.Diary_line[1], QStringLiteral("ピザ、") + QString::fromUtf16(c.diary));
    }
}

} // namespace
