/*
 * Holds the facts of each dish, and chooses and serves the dish of a meal.
 */
#include "meal_rules.h"

#include "platform/random_source.h"
#include "state/game_state.h"
#include "state/day_counts.h"

#include <algorithm>

namespace {

// Indexed by dish number; entry 0 is empty, so dish 1 is kDishes[1].
constexpr DishFacts kDishes[9] = {
    {},
    {5, u"サンドイッチ、", "eat1_food", {"eat1a", "eat1b", nullptr, "eat1c", "eat1d", nullptr, nullptr}},
    {5, u"カレーライス、", "eat2_food", {"eat2a", "eat2b", nullptr, "eat2c", "eat2d", nullptr, nullptr}},
    {10, u"ミートスパゲティ、", "eat3_food", {"eat3a", "eat3b", nullptr, "eat3c", "eat3d", nullptr, nullptr}},
    {10, u"ハニートースト、", "eat4_food", {"eat4a", "eat4b", nullptr, "eat4c", "eat4d", nullptr, nullptr}},
    {15, u"ラーメン、", "eat5_food", {"eat5a", "eat5b", nullptr, "eat2c", "eat2d", nullptr, nullptr}},
    {20, u"ピザ、", "eat6_food", {"eat6a", "eat6b", nullptr, "eat6c", "eat6d", nullptr, nullptr}},
    {30, u"ラズベリータルト、", "eat7_food", {"eat1a", "eat7a", "eat7b", "eat7c", "eat7d", "eat7e", "eat7f"}},
    {20, u"三色団子、", "eat8_food", {"eat1a", "eat8c", "eat8d", "eat8e", nullptr, "eat8f", "eat8g"}},
};

constexpr int kSandwichAgain = 9; // the ninth skill level cooks the sandwich

} // namespace

// Numbers outside 1 to 8 are clamped, so 0 reads the sandwich and 9 the dango.
const DishFacts& DishOf(int dish) { return kDishes[std::clamp(dish, 1, 8)]; }

int ChooseDish(int cookingSkill, int food, const std::function<double()>& rand)
{
    for (;;) {
        // A draw between 1 and the skill; for example, with skill 6 and 12 food, the spaghetti
        // (10) is kept and the ramen (15) is drawn again.
        int dish = floorInt(cookingSkill * rand()) + 1;
        if (dish == kSandwichAgain)
            dish = Sandwich;
        // The sandwich and the curry are kept whatever the food.
        if (dish == Sandwich || dish == CurryRice || DishOf(dish).food <= food)
            return dish;
    }
}

void ServeDish(GameState& g, int dish)
{
    const DishFacts& facts = DishOf(dish);
    // Food stops at 0, as when a sandwich (5) is served with 3 left.
    g.Food_cnt = std::max(0, g.Food_cnt - facts.food);
    ListForDiary(g, 1, QString::fromUtf16(facts.diaryName));
}
