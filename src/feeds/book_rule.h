#pragma once

#include "state/game_state.h"

#include <QString>
#include <array>
#include <functional>
#include <optional>

// What the book rule reads from a page's markup, line by line.
struct PageCounts {
    QString title; // as it stands in the markup; empty without a title
    int u = 0;     // lines minus 1
    int A = 0;     // lines with "/A>"
    int G = 0;     // lines with "<IMG"
    int T = 0;     // lines with "<TABLE"
    int S = 0;     // lines with "<SCRIPT"
};

// Books of each genre, index 1 to 6 (0 unused).
using GenreCounts = std::array<int, 7>;

// Whether the shelf is full now that its last book (ShelfCount) stands.
using ShelfFullTest = std::function<bool(const GameState&)>;

// The counts of a page's markup, split into lines at CR LF when it has any,
// else at LF; tags are found without regard to letter case. The title runs
// from "<TITLE>" to the first "</TITLE>" after it, over line ends if need be,
// and is taken as PageTitleFromOutside gives it (each line break or other
// control character a space, the ends trimmed); a later title replaces an
// earlier one. Empty when a title is never closed. The time taken grows with
// the markup's length, no faster.
std::optional<PageCounts> CountPage(const QString& markup);

// Books per genre for a page, b = u / 500 kept within 1 to 10.
int BooksPerGenreRow(int u);
GenreCounts BooksPerGenre(const PageCounts& page);

// Appends the books to the shelf interleaved by genre, one of each genre
// that still has books per pass, titled `title`, `title`#2, `title`#3 ... (or
// "無題" for an empty title). Stops, with Full_flag set, once the shelf is
// full. Returns the number of books added.
int AddBooks(GameState& g, GenreCounts books, const QString& title, const ShelfFullTest& shelfFull);
