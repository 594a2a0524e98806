#pragma once

#include "game_state.h"

#include <QString>
#include <QStringList>

// The `book` file: one line per book in shelf order, the genre digit, the
// read digit and the title, without separators.
namespace bookfile {

// Reads one non-empty line. A line that does not begin with two digits is
// kept as an unread book of genre 1 whose title is the whole line. Genres are
// brought into 1 to 6; a missing title reads as "無題".
BookRecord parseLine(const QString& line);
QString formatLine(const BookRecord& book);
// The file's lines for books 1 to count; an empty shelf is one empty line.
QStringList formatShelf(const GameState& g);

} // namespace bookfile
