#pragma once

#include "game_state.h"

#include <algorithm>

// Porun's mood, Porun_temp: 0 (furious) to 20 (happy). At kBadMood or below
// he is cross.
inline constexpr int kMoodLowest = 0;
inline constexpr int kMoodHighest = 20;
inline constexpr int kBadMood = 4;

// One step (or `by` steps) happier, never above the top.
inline void RaiseMood(GameState& g, int by = 1)
{
    if (g.Porun_temp < kMoodHighest)
        g.Porun_temp = std::min(kMoodHighest, g.Porun_temp + by);
}

// One step (or `by` steps) crosser, never below the bottom.
inline void LowerMood(GameState& g, int by = 1)
{
    if (g.Porun_temp > kMoodLowest)
        g.Porun_temp = std::max(kMoodLowest, g.Porun_temp - by);
}
