/*
 * Tests for drawing the nine room items. They check each item's place and frames, the cat cushion
 * laid over a picture on the bed, and the picture frame that shows pic.bmp only while that file
 * exists. They also check that night darkens an item once however often it is drawn. A negative
 * item number erases the item back to the background.
 */
#include "render/room_items.h"

#include "render/compositor.h"
#include "render/darken.h"
#include "support/atelier_fixture.h"
#include "synthetic_room.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

class RoomItems : public ::testing::Test {
protected:
    RoomItems() : a(h.create())
    {
        installSyntheticRoom(a);
        a.core.g.Daytime = 1;
        RedrawRoom(a.stage);
    }
    QImage shown(const QRect& r) const { return a.stage.room.main.copy(r); }
    QString framedPicture() const { return h.appDir() + QStringLiteral("/pic.bmp"); }

    AtelierHarness h;
    Atelier& a;
};

TEST_F(RoomItems, EachItemShowsEachFrameOfItsSheetInItsPlace)
{
    struct Case {
        int item;
        QRect place;
        int frames;
    };
    // Sheets hold frames one under another, so item 2's 150-row sheet gives three frames of 50
    // rows.
    const Case cases[] = {
        {1, {118, 272, 18, 72}, 1}, {2, {148, 294, 36, 50}, 3}, {3, {198, 280, 36, 66}, 3},
        {4, {252, 294, 57, 50}, 2}, {5, {308, 308, 66, 33}, 2}, {6, {382, 284, 36, 56}, 3},
        {7, {340, 506, 30, 45}, 2}, {8, {445, 118, 80, 80}, 1}, {9, {658, 353, 65, 84}, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ItemRect(c.item), c.place);
        const QImage& sheet = a.stage.room.item[size_t(c.item - 1)];
        for (int f = 0; f < c.frames; ++f) {
            DrawRoomItem(a.stage, c.item, f, 1);
            EXPECT_EQ(shown(c.place), sheet.copy(0, c.place.height() * f, c.place.width(), c.place.height()))
                << "item " << c.item << " frame " << f;
        }
        // A negative item erases its place back to the background.
        DrawRoomItem(a.stage, -c.item, 0, 1);
        EXPECT_EQ(shown(c.place), a.stage.room.back.copy(c.place)) << "item " << c.item << " erased";
    }
    // Item numbers outside 1 to 9 have an empty place.
    EXPECT_TRUE(ItemRect(0).isEmpty());
    EXPECT_TRUE(ItemRect(10).isEmpty());
}

// The cushion goes over whatever lies on the bed; only erasing restores it.
TEST_F(RoomItems, CatCushionIsDrawnOverThePictureOnTheBed)
{
    const QRect place = ItemRect(9);
    for (int daytime : {1, 0}) {
        a.core.g.Daytime = daytime;
        a.core.g.Light = 0;
        a.core.life.AppliedScene = -1;
        RedrawRoom(a.stage);
        // This is a reference, so the key-coloured pixels set next are in the sheet the drawing
        // reads.
        QImage& cushion = a.stage.room.item[8];
        // The first ten pixels of the top row are key-coloured, so there the bed picture must show
        // through.
        for (int x = 0; x < 10; ++x)
            cushion.setPixel(x, 0, KeyColor);
        // A pastime's picture on the bed, darkened like everything at night.
        picture::copyRect(a.stage.room.work, place.x(), place.y(), patterned(65, 84, 90), 0, 0, 65, 84);
        // The picture is darkened at night as well, so the cushion's key pixels must show it
        // darkened once, not again.
        DarkenRect(a.stage, place.x(), place.y(), place.width(), place.height());
        const QImage bed = a.stage.room.work.copy(place);

        DrawRoomItem(a.stage, 9, 0, 1);
        const QImage drawn = shown(place);
        EXPECT_EQ(drawn.copy(0, 0, 10, 1), bed.copy(0, 0, 10, 1)) << "daytime " << daytime;
        QImage expected = cushion.copy(10, 0, 55, 84);
        if (daytime == 0)
            darkenPixels(expected, 0, 0, 55, 84);
        EXPECT_EQ(drawn.copy(10, 0, 55, 84), expected) << "daytime " << daytime;

        DrawRoomItem(a.stage, -9, 0, 1);
        // Erasing restores the background, darkened at night, not the picture that lay on the bed.
        QImage empty = a.stage.room.back.copy(place);
        if (daytime == 0)
            darkenPixels(empty, 0, 0, 65, 84);
        EXPECT_EQ(shown(place), empty) << "daytime " << daytime;
    }
}

TEST_F(RoomItems, PictureFrameHoldsThePictureOnlyWhileItsFileExists)
{
    // The 70 by 70 opening lies 5 pixels inside the frame's place at (445, 118).
    const QRect inside(450, 123, 70, 70);
    const QImage frameOnly = a.stage.room.item[7].copy(5, 5, 70, 70);
    DrawRoomItem(a.stage, 8, 0, 1);
    EXPECT_EQ(shown(inside), frameOnly);

    // DrawRoomItem reads the saved file again each time, so saving it and later removing it
    // changes what the next draw shows.
    ASSERT_TRUE(picture::saveBitmap(a.stage.room.gaku_pic, framedPicture()));
    DrawRoomItem(a.stage, 8, 0, 1);
    EXPECT_EQ(shown(inside), a.stage.room.gaku_pic);

    QFile::remove(framedPicture());
    DrawRoomItem(a.stage, 8, 0, 1);
    EXPECT_EQ(shown(inside), frameOnly);
}

TEST_F(RoomItems, AtNightTheItemIsDarkenedOnce)
{
    a.core.g.Daytime = 0;
    a.core.g.Light = 0;
    a.core.life.AppliedScene = -1;
    RedrawRoom(a.stage);
    // Drawing twice at night must give the same result as drawing once.
    for (int i = 0; i < 2; ++i) {
        DrawRoomItem(a.stage, 5, 1, 1);
        // Frame 1 of item 5 is rows 33 to 65 of its 66-row sheet.
        QImage expected = a.stage.room.item[4].copy(0, 33, 66, 33);
        darkenPixels(expected, 0, 0, 66, 33);
        EXPECT_EQ(shown(ItemRect(5)), expected);
    }
}

} // namespace
