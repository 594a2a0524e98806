#pragma once

#include "state/game_state.h"

#include <QString>
#include <vector>

// The word file: one taught phrase per line, the emotion as one digit
// followed by the text, no separator.

// Reads the phrases. An empty line is skipped; a line that does not begin
// with a digit has emotion 0; the text is the line without its first
// character, whatever it was. A missing file gives no phrases.
std::vector<TaughtWord> ReadWordFile(const QString& path);
// Replaces the file with one line per phrase, in order (also when empty).
bool WriteWordFile(const QString& path, const std::vector<TaughtWord>& words);
