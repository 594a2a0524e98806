#pragma once

#include <QString>

struct GameState;

// The status window's two clean-ups of the shelf. Both write the shelf that
// is left to the book file at once and leave the shelf open for new books
// (Full_flag 0, no book counted as read). They return whether the shelf
// changed and has to be drawn again.

// Removes the read books, the run at the start of the shelf; the book being
// read, if any, is then the first one.
bool CleanReadBooks(GameState& g, const QString& bookFile);
// Removes every book but the one being read, which becomes the only one.
bool EmptyShelf(GameState& g, const QString& bookFile);
