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
        a.g.Daytime = 1;
    }
    void shelve(std::initializer_list<int> genres)
    {
        a.g.ShelfCount = 0;
        for (int genre : genres)
            a.g.Shelf[size_t(++a.g.ShelfCount)] = {genre, 0, QStringLiteral("本")};
    }
    void shelveMany(int count, int genre)
    {
        a.g.ShelfCount = count;
        for (int i = 1; i <= count; ++i)
            a.g.Shelf[size_t(i)] = {genre, 0, QStringLiteral("本")};
    }

    AtelierHarness h;
    Atelier& a;
};

TEST_F(Bookshelf, BooksStandByGenreInShelfOrder)
{
    shelve({1, 4, 1});
    EXPECT_EQ(ShelfLayout(a, 1, false), QRect(107, 232, 4, 30));
    EXPECT_EQ(ShelfLayout(a, 2, false), QRect(111, 228, 6, 34));
    EXPECT_EQ(ShelfLayout(a, 3, false), QRect(117, 232, 4, 30));
    EXPECT_EQ(ShelfLayout(a, 0, false), QRect(107, 50, 0, 0));
}

TEST_F(Bookshelf, RowEndsOnceItsWidthPassesTheEnd)
{
    shelveMany(81, 1);
    EXPECT_EQ(ShelfLayout(a, 80, false), QRect(423, 232, 4, 30)); // ends at 427
    EXPECT_EQ(ShelfLayout(a, 81, false), QRect(107, 174, 4, 30));
    // A wide book placed at offset 316 ends at the shelf's right end.
    shelveMany(80, 1);
    a.g.Shelf[80].genre = 6;
    EXPECT_EQ(ShelfLayout(a, 80, false).right() + 1, 433);
    // Rows past the fourth all stand on the top board.
    shelveMany(330, 1);
    EXPECT_EQ(ShelfLayout(a, 330, false).y(), 88 - 30);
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
        a.g.Daytime = daytime;
        shelve({1, 4, 1, 6});
        RedrawRoom(a);
        const QImage shelf = a.room.main.copy(107, 38, 326, 224);
        const QImage saved = a.room.shelf_save;
        Draw_book(a, -3, true);
        EXPECT_NE(a.room.main.copy(107, 38, 326, 224), shelf);
        Draw_book(a, 3, true);
        EXPECT_EQ(a.room.main.copy(107, 38, 326, 224), shelf) << "daytime " << daytime;
        EXPECT_EQ(a.room.shelf_save, saved) << "daytime " << daytime;
    }
}

TEST_F(Bookshelf, ShelfSaveHoldsTheUndarkenedShelf)
{
    a.g.Daytime = 0;
    shelve({});
    RedrawRoom(a);
    EXPECT_EQ(a.room.shelf_save, a.room.back.copy(107, 38, 326, 224));
    QImage dark = a.room.back.copy(107, 38, 326, 224);
    darkenPixels(dark, 0, 0, 326, 224);
    EXPECT_EQ(a.room.main.copy(107, 38, 326, 224), dark);
}

} // namespace
