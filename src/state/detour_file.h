#pragma once

#include "state/game_state.h"

#include <QString>

// The data file of a detour: title and link lines of each item, then an
// empty line. Reading stops at an empty title line, the end of the file or
// ten items; RDF_cnt becomes the number of items read (0 without a file).
void ReadDetourItems(const QString& path, DetourFeed& feed);
// Replaces the data file with the items held; false when it could not be
// written (the old file then stays).
bool WriteDetourItems(const QString& path, const DetourFeed& feed);
