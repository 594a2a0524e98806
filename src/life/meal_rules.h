#pragma once

#include <QString>
#include <array>
#include <functional>

struct GameState;

// The dishes Porun can cook, 1 to 8, and what a meal takes.
enum Dish : int {
    Sandwich = 1,
    CurryRice = 2,
    MeatSpaghetti = 3,
    HoneyToast = 4,
    Ramen = 5,
    Pizza = 6,
    RaspberryTart = 7,
    Dango = 8,
};

struct DishFacts {
    int food;                            // portions of food it takes
    const char16_t* diaryName;           // as the day's list of dishes writes it
    const char* foodStrip;               // the plate, in frames of 70 x 44
    // Sprite slots 2 to 8: the bites, the break or the tea; null where unused.
    std::array<const char*, 7> pictures;
};

// The facts of dish 1 to 8.
const DishFacts& DishOf(int dish);

// The dish of a meal: drawn at random among those the cooking skill allows,
// drawn again while it costs more food than there is; a draw of 9 is the
// sandwich. `rand` draws a uniform number in [0, 1).
int ChooseDish(int cookingSkill, int food, const std::function<double()>& rand);

// Takes the dish's food (never below none) and writes it to the day's list.
void ServeDish(GameState& g, int dish);
