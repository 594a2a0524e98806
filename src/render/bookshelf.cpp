#include "bookshelf.h"

#include "app/atelier.h"
#include "compositor.h"
#include "darken.h"
#include "platform/picture.h"
#include "state/room_plan.h"

#include <algorithm>

namespace {

constexpr QRect kShelf = roomplan::shelf;
constexpr QSize kSpine[6] = {{4, 30}, {4, 44}, {8, 26}, {6, 34}, {8, 38}, {10, 40}};

int genreSlot(int genre) { return std::clamp(genre, 1, 6) - 1; }

// Walks the layout over books 1 to n, handing each its place.
template <typename Visit>
QRect layOut(const GameState& g, int n, Visit visit)
{
    if (n <= 0)
        return {107, 50, 0, 0};
    n = std::min(n, kShelfSlots); // a damaged saved state may name a book past the last slot
    int row = 1;
    int offset = 0;
    QRect place;
    for (int i = 1; i <= n; ++i) {
        const QSize spine = kSpine[genreSlot(g.Shelf[size_t(i)].genre)];
        const int board = row == 1 ? 262 : row == 2 ? 204 : row == 3 ? 146 : 88;
        place = QRect(107 + offset, board - spine.height(), spine.width(), spine.height());
        visit(i, place);
        if (i < n) {
            offset += spine.width();
            if (offset > 316) {
                ++row;
                offset = 0;
            }
        }
    }
    return place;
}

void copyToShelfSave(Atelier& a, const QRect& r)
{
    picture::copyRect(a.room.shelf_save, r.x() - kShelf.x(), r.y() - kShelf.y(), a.room.work, r.x(), r.y(),
                      r.width(), r.height());
}

} // namespace

QRect ShelfPlace(const GameState& g, int n)
{
    return layOut(g, n, [](int, const QRect&) {});
}

QRect ShelfLayout(Atelier& a, int n, bool draw)
{
    if (!draw)
        return ShelfPlace(a.g, n);
    return layOut(a.g, n, [&a](int i, const QRect& r) {
        picture::copyRect(a.room.work, r.x(), r.y(), a.room.book[size_t(genreSlot(a.g.Shelf[size_t(i)].genre))], 0,
                          0, r.width(), r.height());
    });
}

bool ShelfFullAt(const QRect& book) { return book.y() < 96 && 433 - book.x() - book.width() < 10; }

void Draw_book(Atelier& a, int n, bool refresh)
{
    EraseSprite(a);
    if (n != 0) {
        const int k = std::abs(n);
        const QRect r = ShelfLayout(a, k, false);
        RestoreRect(a, r);
        if (n > 0)
            picture::copyRect(a.room.work, r.x(), r.y(), a.room.book[size_t(genreSlot(a.g.Shelf[size_t(k)].genre))],
                              0, 0, r.width(), r.height());
        copyToShelfSave(a, r);
        DarkenRect(a, r.x(), r.y(), r.width(), r.height());
        Present(a, r);
    } else {
        RestoreRect(a, kShelf);
        ShelfLayout(a, a.g.ShelfCount, true);
        copyToShelfSave(a, kShelf);
        DarkenRect(a, kShelf.x(), kShelf.y(), kShelf.width(), kShelf.height());
        Present(a, kShelf);
    }
    if (refresh)
        RefreshMain(a);
}
