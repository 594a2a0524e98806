/*
 * Places each book's spine, sized by its genre, left to right from x 107. Rows rise a board once
 * the running width passes 316; the visitor sees every place, and ShelfPlace keeps only the last.
 */
#include "shelf_layout.h"

#include <algorithm>

namespace {

constexpr QSize kSpine[6] = {{4, 30}, {4, 44}, {8, 26}, {6, 34}, {8, 38}, {10, 40}};

} // namespace

int GenreSlot(int genre) { return std::clamp(genre, 1, 6) - 1; }

QRect LayOutShelf(const GameState& g, int n, const std::function<void(int, const QRect&)>& visit)
{
    if (n <= 0)
        return {107, 50, 0, 0};
    n = std::min(n, kShelfSlots); // a damaged saved state may name a book past the last slot
    int row = 1;
    int offset = 0;
    QRect place;
    for (int i = 1; i <= n; ++i) {
        const QSize spine = kSpine[GenreSlot(g.Shelf[size_t(i)].genre)];
        // Rows past the fourth stay on the top board at 88; a spine's top is its board minus its
        // height, e.g. genre 2 on row 1 gives y 218.
        const int board = row == 1 ? 262 : row == 2 ? 204 : row == 3 ? 146 : 88;
        place = QRect(107 + offset, board - spine.height(), spine.width(), spine.height());
        if (visit)
            visit(i, place);
        // The wrap is decided after placing, so the book that crosses 316 still stands on its row.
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

QRect ShelfPlace(const GameState& g, int n) { return LayOutShelf(g, n); }

bool ShelfFullAt(const QRect& book) { return book.y() < 96 && 433 - book.x() - book.width() < 10; }
