#pragma once

#include "book_rule.h"
#include "platform/platform.h"

#include <QString>
#include <functional>

// What a procurement works with: the network and the clock, the data
// folder's files by name, and the shelf's full rule.
struct BookServices {
    Platform& os;
    std::function<QString(const QString& name)> dataPath;
    ShelfFullTest shelfFull;
};

struct Procurement {
    bool procured = false; // false: the page could not be used
    PageCounts page;     // the counts of a page that was read
    GenreCounts perGenre{};
    int books = 0;       // books added to the shelf
    QString message;     // for the window's message line
};

// The form in which a used address is recorded: in upper case and cut
// before its first "#".
QString ProcuredKey(const QString& url);

// Turns a page's markup into books on the shelf; nothing is added when the
// markup cannot be read (a title never closed).
Procurement BooksFromMarkup(GameState& g, const QString& markup, const ShelfFullTest& shelfFull);

// Whether the address (in the form of its key) is recorded in `url`.
bool AlreadyProcured(const BookServices& services, const QString& url);

// One procurement of an address not used before: loads the page within
// URL_timeout, adds its books, records the address in `url` and counts the
// books for the diary. The address is recorded only after a page was read,
// so a page that failed can be tried again.
Procurement ProcureBooks(const BookServices& services, GameState& g, const QString& url);
