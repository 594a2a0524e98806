#pragma once

#include "book_rule.h"
#include "platform/platform.h"
#include "platform/safe_file.h"
#include "platform/task.h"

#include <QString>
#include <functional>

// What a procurement works with: the network and the clock, the data
// folder's files by name, the shelf's full rule, and the save of the whole
// game state together with one data file named as in the data folder, in one
// batch (the problem when nothing of it was written).
struct BookServices {
    Platform& os;
    std::function<QString(const QString& name)> dataPath;
    ShelfFullTest shelfFull;
    std::function<safefile::Outcome(const QString& name, const QByteArray& bytes)> saveWith;
};

struct Procurement {
    bool procured = false; // false: the page could not be used
    PageCounts page;     // the counts of a page that was read
    GenreCounts perGenre{};
    int books = 0;       // books added to the shelf
    QString message;     // for the window's message line
};

// What the procurement window says of an address it could not use.
inline const QString kAddressUnusable = QStringLiteral("このURLは使用できません");

// The form in which a used address is recorded: in upper case and cut
// before its first "#".
QString ProcuredKey(const QString& url);

// Turns a page's markup into books on the shelf; nothing is added when the
// markup cannot be read (a title never closed).
Procurement BooksFromMarkup(GameState& g, const QString& markup, const ShelfFullTest& shelfFull);

// What `url` says of an address (in the form of its key).
enum class AddressRecord {
    New,
    Used,
    Unreadable, // `url` cannot be read: no procurement may go on
};
// When `url` cannot be read, `unreadable` (if given) tells which file and why.
AddressRecord LookUpAddress(const BookServices& services, const QString& url,
                            safefile::FileProblem* unreadable = nullptr);
// What the procurement window says when `url` cannot be read: no procurement
// starts, and nothing is written.
QString AddressesUnreadable(const safefile::FileProblem& problem);

// One procurement of an address not used before: loads the page within
// URL_timeout, adds its books, counts them for the diary and records the
// address in `url`, saved at once with the whole game state. The address is
// recorded only after a page was read, so a page that failed can be tried
// again. When `url` cannot be read, or the save fails, no book stays added.
// The game goes on while the page loads; `g` must outlive the procurement.
Task<Procurement> ProcureBooks(BookServices services, GameState& g, QString url);
