#pragma once

#include <QString>

struct GameState;

// How many of the nine items Porun has made.
int ItemsMade(const GameState& g);
// The title of the atelier by its state; `current` stays when no rule gives
// a new one, so a title once shown is never cleared.
QString AtelierTitle(const GameState& g, const QString& current);
// A count with at least `digits` digits ("00", "007").
QString ZeroPadded(int value, int digits);

// The page time-out box: empty text, text that is not a number, or a number
// below 1 becomes "20"; anything else stays as typed.
QString ValidTimeoutText(const QString& text);
// The time-out in seconds of a box's text, after that validation: the number
// rounded to the nearest whole (halves to even).
int TimeoutSeconds(const QString& text);

// "ポルンのアトリエ Ver." with the program's version.
QString VersionText();
