#pragma once

#include "platform/date_time.h"
#include "platform/settings_store.h"

#include <QString>

// Typed reading and writing of the settings store. A stored value that does
// not parse reads as the default.
namespace settingsfield {

// A 16-bit number: decimal, rounded to the nearest integer (halves to even).
int readInt16(const SettingsStore& s, const QString& key, int fallback);
int readInt32(const SettingsStore& s, const QString& key, int fallback);
DateTime readDate(const SettingsStore& s, const QString& key, DateTime fallback);
QString readText(const SettingsStore& s, const QString& key, const QString& fallback = {});

void writeInt(SettingsStore& s, const QString& key, int value);
void writeDate(SettingsStore& s, const QString& key, DateTime value);

// "Sozai_cnt" + 3 -> "Sozai_cnt3"
inline QString indexed(const char* name, int n) { return QString::fromLatin1(name) + QString::number(n); }

} // namespace settingsfield
