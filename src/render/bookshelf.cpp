/*
 * Draws books from the room's book pictures into the work picture. It copies the result into
 * shelf_save before darkening it, then presents the changed area.
 */
#include "bookshelf.h"

#include "compositor.h"
#include "darken.h"
#include "platform/picture.h"
#include "stage.h"
#include "state/room_plan.h"

namespace {

constexpr QRect kShelf = roomplan::shelf;

void copyToShelfSave(Stage& a, const QRect& r)
{
    picture::copyRect(a.room.shelf_save, r.x() - kShelf.x(), r.y() - kShelf.y(), a.room.work, r.x(), r.y(),
                      r.width(), r.height());
}

} // namespace

QRect ShelfLayout(Stage& a, int n, bool draw)
{
    // Without drawing, only the place of book n is returned.
    if (!draw)
        return ShelfPlace(a.core.g, n);
    return LayOutShelf(a.core.g, n, [&a](int i, const QRect& r) {
        picture::copyRect(a.room.work, r.x(), r.y(), a.room.book[size_t(GenreSlot(a.core.g.Shelf[size_t(i)].genre))], 0,
                          0, r.width(), r.height());
    });
}

void Draw_book(Stage& a, int n, bool refresh)
{
    EraseSprite(a);
    // A positive n draws book n, a negative n only restores the background under book −n, and zero
    // redraws every shelved book.
    if (n != 0) {
        const int k = std::abs(n);
        const QRect r = ShelfLayout(a, k, false);
        RestoreRect(a, r);
        if (n > 0)
            picture::copyRect(a.room.work, r.x(), r.y(),
                a.room.book[size_t(GenreSlot(a.core.g.Shelf[size_t(k)].genre))], 0, 0, r.width(), r.height());
        // shelf_save gets the shelf before DarkenRect, so it keeps the undarkened picture.
        copyToShelfSave(a, r);
        DarkenRect(a, r.x(), r.y(), r.width(), r.height());
        Present(a, r);
    } else {
        RestoreRect(a, kShelf);
        ShelfLayout(a, a.core.g.ShelfCount, true);
        copyToShelfSave(a, kShelf);
        DarkenRect(a, kShelf.x(), kShelf.y(), kShelf.width(), kShelf.height());
        Present(a, kShelf);
    }
    if (refresh)
        RefreshMain(a);
}
