/*
 * Both clean-ups rewrite GameState's shelf in place, slots 1 to ShelfCount. Each then writes the
 * whole shelf to the book file through bookfile::formatShelf.
 */
#include "shelf_cleanup.h"

#include "platform/text_file.h"
#include "state/book_file.h"
#include "state/game_state.h"

#include <algorithm>

namespace {

void writeShelf(const GameState& g, const QString& bookFile)
{
    textfile::writeLines(bookFile, bookfile::formatShelf(g));
}

void openShelf(GameState& g)
{
    g.Full_flag = 0;
    g.ShelfReadCount = 0;
}

} // namespace

bool CleanReadBooks(GameState& g, const QString& bookFile)
{
    const auto first = g.Shelf.begin() + 1;
    const auto end = first + g.ShelfCount;
    const auto firstUnread = std::find_if(first, end, [](const BookRecord& book) { return book.read != 1; });
    // When slot 1 is unread, or the shelf is empty (find_if then returns end, which equals first),
    // nothing is removed, but the file is still rewritten.
    if (firstUnread == first) {
        writeShelf(g, bookFile);
        return false;
    }
    // Only the leading run of read books goes. With five books, 1 to 3 read, books 4 and 5 move to
    // slots 1 and 2, ShelfCount becomes 2 and slots 3 to 5 are cleared.
    const auto moved = std::move(firstUnread, end, first);
    g.ShelfCount = int(moved - first);
    std::fill(moved, end, BookRecord{});
    openShelf(g);
    if (g.Book_idx != 0)
        g.Book_idx = g.ShelfCount > 0 ? 1 : 0;
    writeShelf(g, bookFile);
    return true;
}

bool EmptyShelf(GameState& g, const QString& bookFile)
{
    const bool reading = g.Book_idx != 0 && g.Book_idx <= g.ShelfCount;
    // The open book is copied before the fill clears its slot, then put back in slot 1.
    const BookRecord kept = reading ? g.Shelf[size_t(g.Book_idx)] : BookRecord{};
    std::fill(g.Shelf.begin() + 1, g.Shelf.begin() + 1 + g.ShelfCount, BookRecord{});
    g.ShelfCount = reading ? 1 : 0;
    g.Book_idx = reading ? 1 : 0;
    if (reading)
        g.Shelf[1] = kept;
    openShelf(g);
    writeShelf(g, bookFile);
    return true;
}
