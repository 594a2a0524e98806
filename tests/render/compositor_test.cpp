/*
 * Tests of the room compositor. They check where a sprite lands and how it mirrors, moves and
 * erases, and when the coat rack covers it. They also check that night darkens each drawn area
 * once, that a full redraw shows the door closed, and where clothes, shoes and seasonal items are
 * drawn. Every test draws into room.main over the synthetic background and compares regions
 * against the source pictures. Because each picture is patterned with its own seed, an equal pixel
 * shows which picture it came from.
 */
#include "render/compositor.h"

#include "render/darken.h"
#include "state/items.h"
#include "support/atelier_fixture.h"
#include "synthetic_room.h"

#include <gtest/gtest.h>

namespace {

class Compositor : public ::testing::Test {
protected:
    Compositor() : a(h.create())
    {
        installSyntheticRoom(a);
        a.core.g.Daytime = 1;
        a.core.g.Inroom = 1;
    }
    // Night means both Daytime and Light at 0, the state in which drawing darkens.
    void night()
    {
        a.core.g.Daytime = 0;
        a.core.g.Light = 0;
        a.core.life.AppliedScene = -1; // the scene clock leaves day and night alone
    }
    QImage sprite(int w, int h) { return patterned(w, h, 77); }

    AtelierHarness h;
    Atelier& a;
};

TEST_F(Compositor, SpriteStandsWithItsBottomCentreOnThePosition)
{
    a.stage.room.src[5] = sprite(45, 80);
    // A 45 by 80 sprite at (60, 490) spans x 60 - 45 / 2 = 38 to 82 and y 490 - 80 = 410 to 489.
    a.core.g.RoomPosition = {60, 490};
    RedrawRoom(a.stage);
    DrawSprite(a.stage, 5, 0, 0);
    EXPECT_EQ(a.stage.room.SpriteRect, QRect(38, 410, 45, 80));
    EXPECT_EQ(a.stage.room.main.copy(38, 410, 45, 80), a.stage.room.src[5]);
    // The negative index draws picture 5 mirrored, and the 40 moves the position from 60 to 100,
    // so the sprite now starts at x 78.
    DrawSprite(a.stage, -5, 40, 0);
    EXPECT_EQ(a.core.g.RoomPosition, QPoint(100, 490));
    EXPECT_EQ(a.stage.room.main.copy(78, 410, 45, 80), a.stage.room.src[5].mirrored(true, false));
    // The old place shows the room again.
    EXPECT_EQ(a.stage.room.main.pixel(40, 450), a.stage.room.back.pixel(40, 450));
}

TEST_F(Compositor, CoatRackCoversThePorunNearTheDoor)
{
    a.stage.room.src[0] = sprite(150, 80);
    // The pictures have distinct seeds, so a probe pixel equal to this coat pixel means the rack
    // was drawn over the sprite there.
    const QRgb rack = a.stage.room.coat[1].pixel(55, 2);
    struct Case {
        QPoint position;
        QPoint probe;
        bool rackOnTop;
    };
    // The probe lies inside the 150 by 80 sprite in all three cases; only (100, 540) puts the rack
    // over it, and both x 121 and y 529 leave the sprite on top.
    for (const Case& c : {Case{{100, 540}, {55, 520}, true}, Case{{121, 540}, {55, 520}, false},
                          Case{{100, 529}, {55, 520}, false}}) {
        RedrawRoom(a.stage);
        a.core.g.RoomPosition = c.position;
        DrawSprite(a.stage, 0, 0, 0);
        const QRgb shown = a.stage.room.main.pixel(c.probe);
        EXPECT_EQ(shown == rack, c.rackOnTop) << c.position.x() << "," << c.position.y();
    }
}

TEST_F(Compositor, ErasingTwiceChangesNothingTheSecondTime)
{
    a.stage.room.src[0] = sprite(45, 80);
    a.core.g.RoomPosition = {320, 450};
    RedrawRoom(a.stage);
    const QImage before = a.stage.room.main;
    DrawSprite(a.stage, 0, 0, 0);
    EraseSprite(a.stage);
    EXPECT_EQ(a.stage.room.main, before);
    // A second erase must not paint anything stale back over the room.
    EraseSprite(a.stage);
    EXPECT_EQ(a.stage.room.main, before);
}

TEST_F(Compositor, NightDarkensEachDrawnRectangleOnce)
{
    night();
    RedrawRoom(a.stage);
    QImage dark = a.stage.room.back;
    // The whole 780 by 600 background darkened once is the expected night floor.
    darkenPixels(dark, 0, 0, 780, 600);
    EXPECT_EQ(a.stage.room.main.pixel(300, 580), dark.pixel(300, 580));

    // A sprite over the dark floor leaves the floor around it as it was.
    QImage spot = sprite(40, 40);
    // The sprite's left half is key-coloured, so at (320, 490) its columns 300 to 319 must show
    // the dark floor unchanged, and columns 320 to 339 the sprite darkened once.
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 20; ++x)
            spot.setPixel(x, y, KeyColor);
    a.stage.room.src[1] = spot;
    a.core.g.RoomPosition = {320, 490};
    DrawSprite(a.stage, 1, 0, 0);
    EXPECT_EQ(a.stage.room.main.copy(300, 450, 20, 40), dark.copy(300, 450, 20, 40));
    QImage darkSprite = spot.copy(20, 0, 20, 40);
    darkenPixels(darkSprite, 0, 0, 20, 40);
    EXPECT_EQ(a.stage.room.main.copy(320, 450, 20, 40), darkSprite);

    // By day, or with the lantern lit, nothing is darkened.
    a.core.g.Light = 1;
    RedrawRoom(a.stage);
    EXPECT_EQ(a.stage.room.main.pixel(300, 580), a.stage.room.back.pixel(300, 580));
}

TEST_F(Compositor, FullRedrawShowsTheDoorClosed)
{
    RedrawRoom(a.stage);
    const QRgb closed = a.stage.room.main.pixel(30, 300);
    // The open door is the lower half of the 740-row door sheet, 370 rows down from the closed
    // one, which a full redraw shows again.
    DrawDoor(a.stage, 1, true);
    EXPECT_EQ(a.stage.room.back.pixel(30, 300), a.stage.room.door.pixel(10, 370 + 114));
    RedrawRoom(a.stage);
    EXPECT_EQ(a.stage.room.back.pixel(30, 300), a.stage.room.door.pixel(10, 114));
    EXPECT_EQ(a.stage.room.main.pixel(30, 300), closed);
}

TEST_F(Compositor, ClothesAndShoesComeAndGo)
{
    RedrawRoom(a.stage);
    DrawClothes(a.stage, true, true);
    EXPECT_EQ(a.stage.room.ClothesOff, 1);
    // The shirt picture is 49 rows tall; only its top 48 are compared.
    EXPECT_EQ(a.stage.room.main.copy(347, 552, 80, 48), a.stage.room.shirt.copy(0, 0, 80, 48));
    DrawClothes(a.stage, false, true);
    EXPECT_EQ(a.stage.room.ClothesOff, 0);
    EXPECT_EQ(a.stage.room.main.copy(347, 552, 80, 48), a.stage.room.back.copy(347, 552, 80, 48));
    // The shoes picture is 46 by 50, so it is compared whole at its place.
    DrawShoes(a.stage, true, true);
    EXPECT_EQ(a.stage.room.main.copy(460, 394, 46, 50), a.stage.room.shoes);
}

TEST_F(Compositor, SeasonalItemsTakeTheirPlaceByKind)
{
    EXPECT_EQ(SeasonalInfo(1).place, QRect(187, 529, 51, 48));
    EXPECT_EQ(SeasonalInfo(7).place, QRect(154, 516, 45, 74));
    EXPECT_EQ(SeasonalInfo(8).place, QRect(558, 118, 16, 32));
    // Kind 13 has an empty place.
    EXPECT_TRUE(SeasonalInfo(13).place.isEmpty());
    a.stage.room.sitem = patterned(51, 48, 99);
    RedrawRoom(a.stage);
    // With second argument 1 the item lands at SeasonalInfo(1)'s place, and negating the first
    // argument erases it back to the background.
    DrawSeasonItem(a.stage, 3, 1);
    EXPECT_EQ(a.stage.room.main.copy(187, 529, 51, 48), a.stage.room.sitem);
    DrawSeasonItem(a.stage, -3, 1);
    EXPECT_EQ(a.stage.room.main.copy(187, 529, 51, 48), a.stage.room.back.copy(187, 529, 51, 48));
}

} // namespace
