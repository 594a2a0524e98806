#pragma once

#include <QString>

class Atelier;

// Porun's diary: once a day he writes an entry about the day that has passed
// since Diary_date and appends it to the diary file; each entry begins with
// the marker line "PORUN_D#" and the date line.

// Diary_write: writes the entry and resets the day's counters and lists.
void WriteDiary(Atelier& a);

inline const QString kDiaryMarker = QStringLiteral("PORUN_D#");
