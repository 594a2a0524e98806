#pragma once

#include <QString>

// Puts `count` unread books of mixed genres (1 to 6 in turn) on the shelf of
// a new atelier, by writing its `book` file in `dataDir`. An atelier that
// already has a book file keeps it. Empty when done; else what went wrong.
QString StockShelf(const QString& dataDir, int count);
