#pragma once

#include "platform/date_time.h"

struct GameState;

// SozaiSum(group): 0, the raw-material measure (0 when three or four raw
// materials are out, else twice the smallest non-zero raw count); 1, the sum
// of the pair compounds (slots 5 to 10); 2, the triples (11 to 14); 3, slot 15.
int SozaiSum(const GameState& g, int group);

// Whether item i (1 to 9) could be made now: not made yet and its materials
// and level are there.
bool ItemRuleHolds(const GameState& g, int item);
// Whether this month's seasonal item could be made now.
bool SeasonalRuleHolds(const GameState& g, int month);

// Whether a visit to the work table would make something now.
bool CanCraft(const GameState& g, DateTime now);
