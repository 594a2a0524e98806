/*
 * Adds to the day's diary counts and lists while keeping both within their bounds.
 */
#include "day_counts.h"

#include "game_state.h"

#include <algorithm>

void CountForDiary(GameState& g, int slot, int by)
{
    int& count = g.Diary_val[size_t(slot)];
    // The lower bound of 0 means a negative `by` never takes a count below zero.
    count = std::clamp(count + by, 0, kMostDayCount);
}

void ListForDiary(GameState& g, int list, const QString& entry)
{
    QString& line = g.Diary_line[size_t(list)];
    // An entry that does not fit is dropped whole, never cut short.
    if (line.size() + entry.size() <= kLongestDayList)
        line += entry;
}
