#pragma once

#include "platform/date_time.h"

#include <QString>
#include <functional>

struct GameState;
struct LifeState;

// The rules of the work table: what the material stock (Sozai_cnt 1 to 15)
// and Porun's level allow him to make, and what making it takes. Slots 1 to
// 4 are the raw materials the user supplies; 5 to 10 are made of two of them,
// 11 to 14 of three, 15 of all four.

inline constexpr int kMaxStock = 99;  // no material slot holds more
inline constexpr int kMaxLevel = 1000;

// What one cycle at the table makes. Kinds: 0 a pair compound, 1 a triple,
// 2 the four-material compound, 3 to 11 the items 1 to 9, 12 the seasonal
// item. Recipes: 0 to 10 make the compound slot recipe + 5; 11 to 19 the item
// recipe - 10; 20 the seasonal item of the month.
struct Craft {
    int kind = 0;
    int recipe = kNothing;
    static constexpr int kNothing = -1;
    bool made() const { return recipe != kNothing; }
};

inline constexpr int kSeasonalKind = 12;
inline constexpr int kSeasonalRecipe = 20;
inline constexpr int kFirstItemRecipe = 11;
// The seasonal item takes UseSozai(1, kSeasonalPairUses).
inline constexpr int kSeasonalPairUses = 30;

// SozaiSum(group): 0, the raw-material measure (0 when three or four raw
// materials are out, else twice the smallest non-zero raw count); 1, the sum
// of the pair compounds (slots 5 to 10); 2, the triples (11 to 14); 3, slot 15.
int SozaiSum(const GameState& g, int group);
// The slot with the smallest count among 5 to 10 (group 1) or 11 to 14
// (group 2), the lowest slot on ties; 0 for any other group.
int ScarcestProduct(const GameState& g, int group);
// Takes n units for an item: groups 1 and 2 visit n slots in turn from the
// first of the group round and round, taking one unit from each visited slot
// that holds any; group 3 takes n from slot 15, down to 0.
void UseSozai(GameState& g, int group, int n);
void AddSozai(GameState& g, int slot, int amount);

// Whether compound slot (5 to 15) can be made now: each of its raw materials
// is there and the slot is not full.
bool CompoundPossible(const GameState& g, int slot);
// The raw materials (1 to 4) of compound slot 5 to 15, as bits 1 << (m - 1).
int CompoundInputs(int slot);

// Whether item i (1 to 9) could be made now: not made yet and its materials
// and level are there.
bool ItemRuleHolds(const GameState& g, int item);
// Whether this month's seasonal item could be made now.
bool SeasonalRuleHolds(const GameState& g, int month);

// Whether a visit to the work table would make something now.
bool CanCraft(const GameState& g, DateTime now);

// The choice of one cycle: an item, the seasonal item, or a compound; `rand`
// draws a uniform number in [0, 1) where chance decides.
Craft ChooseCraft(const GameState& g, int month, const std::function<double()>& rand);

// Makes recipe `recipe`: takes its materials and adds the compound, or marks
// the item or seasonal item made and waiting to be placed, cheers Porun up
// and writes it to the day's list of things made.
void ApplyRecipe(GameState& g, LifeState& life, int recipe, int month);

// The names the diary and the status window use.
QString ItemName(int item);
QString SeasonalItemName(int month);
