#include "render/bookshelf.h"

#include "render/compositor.h"
#include "render/darken.h"
#include "support/atelier_fixture.h"
#include "synthetic_room.h"

#include <gtest/gtest.h>

namespace {

class Bookshelf : public ::testing::Test {
protected:
    Bookshelf() : a(h.create())
    {
        installSyntheticRoom(a);
        a.core.g.Daytime = 1;
    }
    void shelve(std::initializer_list<int> genres)
    {
        a.core.g.ShelfCount = 0;
        for (int genre : genres)
            a.core.g.Shelf[size_t(++a.core.g.ShelfCount)] = {genre, 0, QStringLiteral("本")};
    }
    void shelveMany(int count, int genre)
    {
        a.core.g.ShelfCount = count;
        for (int i = 1; i <= count; ++i)
            a.core.g.Shelf[size_t(i)] = {genre, 0, QStringLiteral("本")};
    }

    AtelierHarness h;
    Atelier& a;
};

TEST_F(Bookshelf, BooksStandByGenreInShelfOrder)
{
    shelve({1, 4, 1});
    EXPECT_EQ(ShelfLayout(a.stage, 1, false), QRect(107, 232, 4, 30));
    EXPECT_EQ(ShelfLayout(a.stage, 2, false), QRect(111, 228, 6, 34));
    EXPECT_EQ(ShelfLayout(a.stage, 3, false), QRect(117, 232, 4, 30));
    EXPECT_EQ(ShelfLayout(a.stage, 0, false), QRect(107, 50, 0, 0));
}

TEST_F(Bookshelf, RowEndsOnceItsWidthPassesTheEnd)
{
    shelveMany(81, 1);
    EXPECT_EQ(ShelfLayout(a.stage, 80, false), QRect(423, 232, 4, 30)); // ends at 427
    EXPECT_EQ(ShelfLayout(a.stage, 81, false), QRect(107, 174, 4, 30));
    // A wide book placed at offset 316 ends at the shelf's right end.
    shelveMany(80, 1);
    a.core.g.Shelf[80].genre = 6;
    EXPECT_EQ(ShelfLayout(a.stage, 80, false).right() + 1, 433);
    // Rows past the fourth all stand on the top board.
    shelveMany(330, 1);
    EXPECT_EQ(ShelfLayout(a.stage, 330, false).y(), 88 - 30);
}

TEST_F(Bookshelf, GenresOutOfRangeTakeTheNearestSpine)
{
    shelve({0, 9});
    EXPECT_EQ(ShelfLayout(a.stage, 1, false), QRect(107, 232, 4, 30));
    EXPECT_EQ(ShelfLayout(a.stage, 2, false), QRect(111, 222, 10, 40));
    RedrawRoom(a.stage);
    EXPECT_EQ(a.stage.room.main.copy(111, 222, 10, 40), a.stage.room.book[5]);
}

// A book number past the last slot (a damaged saved state) is laid out as
// the last slot rather than read beyond the shelf.
TEST_F(Bookshelf, BookNumbersStopAtTheLastSlot)
{
    shelveMany(kShelfSlots, 1);
    EXPECT_EQ(ShelfLayout(a.stage, kShelfSlots + 500, false), ShelfLayout(a.stage, kShelfSlots, false));
}

TEST_F(Bookshelf, FullWhenATopRowBookEndsNearTheEnd)
{
    EXPECT_TRUE(ShelfFullAt(QRect(423, 58, 4, 30)));   // ends at 427: 6 px left
    EXPECT_FALSE(ShelfFullAt(QRect(419, 58, 4, 30)));  // 10 px left
    EXPECT_FALSE(ShelfFullAt(QRect(423, 232, 4, 30))); // not the top row
}

TEST_F(Bookshelf, TakingOutAndPuttingBackRestoresTheShelf)
{
    for (int daytime : {1, 0}) {
        a.core.g.Daytime = daytime;
        shelve({1, 4, 1, 6});
        RedrawRoom(a.stage);
        const QImage shelf = a.stage.room.main.copy(107, 38, 326, 224);
        const QImage saved = a.stage.room.shelf_save;
        Draw_book(a.stage, -3, true);
        EXPECT_NE(a.stage.room.main.copy(107, 38, 326, 224), shelf);
        Draw_book(a.stage, 3, true);
        EXPECT_EQ(a.stage.room.main.copy(107, 38, 326, 224), shelf) << "daytime " << daytime;
        EXPECT_EQ(a.stage.room.shelf_save, saved) << "daytime " << daytime;
    }
}

// The walking figure in front of the shelf is taken off before the shelf is
// drawn, so it never ends up in the saved shelf picture.
TEST_F(Bookshelf, DrawingTakesTheFigureOffFirst)
{
    shelve({1, 4, 1});
    a.stage.room.src[6] = patterned(45, 80, 77);
    for (int n : {0, 2, -2}) {
        RedrawRoom(a.stage);
        const QImage saved = a.stage.room.shelf_save;
        a.core.g.RoomPosition = {130, 280};
        DrawSprite(a.stage, 6, 0, 0);
        Draw_book(a.stage, n, true);
        EXPECT_FALSE(a.stage.room.SpriteDrawn) << "n " << n;
        if (n >= 0) {
            EXPECT_EQ(a.stage.room.shelf_save, saved) << "n " << n;
        }
        EXPECT_EQ(a.stage.room.main.copy(107, 200, 60, 62), a.stage.room.shelf_save.copy(0, 162, 60, 62)) << "n " << n;
    }
}

TEST_F(Bookshelf, ShelfSaveHoldsTheUndarkenedShelf)
{
    a.core.g.Daytime = 0;
    shelve({});
    RedrawRoom(a.stage);
    EXPECT_EQ(a.stage.room.shelf_save, a.stage.room.back.copy(107, 38, 326, 224));
    QImage dark = a.stage.room.back.copy(107, 38, 326, 224);
    darkenPixels(dark, 0, 0, 326, 224);
    EXPECT_EQ(a.stage.room.main.copy(107, 38, 326, 224), dark);
}

} // namespace
