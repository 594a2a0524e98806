#pragma once

#include "game_state.h"
#include "platform/date_time.h"
#include "platform/settings_store.h"

#include <QString>

// The game state's fields in the settings store: one table of every key with
// its field, range and default, walked by the load and by the save alike
// (First_flag, read and written on its own, is in it for its rule).
namespace settingsfield {

// Reads every field of the table into `g`. A value that does not parse, or
// lies outside its field's range, reads as the field's default; a stored
// moment later than `now` reads as `now` (a clock that once ran ahead).
void loadFields(const SettingsStore& s, GameState& g, DateTime now);
// Writes every field of the table from `g`.
void saveFields(SettingsStore& s, const GameState& g);
// Reads one number field of the table by its rule, as the load would: for
// the fields read on their own (First_flag) or before the rest (Small_mode).
int loadNumberField(const SettingsStore& s, const QString& key);
// Writes the fields of detour n (1 to 3) alone: address, title, last read,
// count and the new marks of the items held. Keys of items past the count
// stay.
void saveFeedFields(SettingsStore& s, int n, const DetourFeed& feed);

// A 16-bit number: decimal, rounded to the nearest integer (halves to even).
int readInt16(const SettingsStore& s, const QString& key, int fallback);
int readInt32(const SettingsStore& s, const QString& key, int fallback);
DateTime readDate(const SettingsStore& s, const QString& key, DateTime fallback);

void writeInt(SettingsStore& s, const QString& key, int value);
void writeDate(SettingsStore& s, const QString& key, DateTime value);

// "Sozai_cnt" + 3 -> "Sozai_cnt3"
inline QString indexed(const char* name, int n) { return QString::fromLatin1(name) + QString::number(n); }

} // namespace settingsfield
