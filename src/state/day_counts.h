#pragma once

#include <QString>

struct GameState;

// The day's counts (Diary_val) and lists (Diary_line), kept in the settings
// file until the next diary entry consumes them. Both are bounded, so that
// the settings file stays small whatever a day brings.
inline constexpr int kMostDayCount = 32767;             // as far as a 16-bit counter goes
inline constexpr qsizetype kLongestDayList = 32 * 1024; // characters of one list

// Counts `by` more in Diary_val(slot), up to kMostDayCount.
void CountForDiary(GameState& g, int slot, int by = 1);
// Adds an entry (with its separator) to Diary_line(list), unless the list
// would then be longer than kLongestDayList.
void ListForDiary(GameState& g, int list, const QString& entry);
