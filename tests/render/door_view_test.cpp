/*
 * Tests for DoorWithView, which fills an open door's key-coloured doorway with a sky scene and
 * leaves the frame around it as it was. The last test checks that DrawDoor picks the scene for the
 * current SceneIndex from the scene sheet when the door opens, and shows plain wood again when it
 * shuts.
 */
#include "render/compositor.h"
#include "render/door_view.h"

#include "platform/picture.h"
#include "state/room_plan.h"
#include "support/atelier_fixture.h"
#include "synthetic_room.h"

#include <gtest/gtest.h>

namespace {

// This test's own doorway colour, filled into the frame by openDoor.
constexpr QRgb kKey = qRgb(255, 0, 128);
constexpr QRgb kWood = qRgb(90, 60, 40);
// A 30 by 300 doorway inside the 45 by 370 frame.
const QRect kOpening(8, 60, 30, 300);

// An open door frame: wood around a key-coloured doorway.
QImage openDoor()
{
    QImage door = picture::surface(45, 370, kWood);
    for (int y = kOpening.top(); y <= kOpening.bottom(); ++y)
        for (int x = kOpening.left(); x <= kOpening.right(); ++x)
            door.setPixel(x, y, kKey);
    return door;
}

// A sky scene: flat sky, a band of pattern, flat land in the bottom rows.
QImage scene(QRgb sky, QRgb land)
{
    // Rows 0 to 29 are flat sky, rows 30 to 67 keep the pattern, and rows 68 to 75 are flat land,
    // so each part can be found in the result.
    QImage s = patterned(94, 76, int(sky & 0xFF));
    for (int y = 0; y < 76; ++y)
        for (int x = 0; x < 94; ++x)
            if (y < 30)
                s.setPixel(x, y, sky);
            else if (y >= 68)
                s.setPixel(x, y, land);
    return s;
}

TEST(DoorView, TheDoorwayShowsTheSceneAndTheFrameStays)
{
    struct Case {
        QRgb sky, land;
    } cases[] = {{qRgb(120, 180, 240), qRgb(90, 160, 80)}, {qRgb(30, 40, 90), qRgb(40, 50, 70)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sky);
        const QImage door = openDoor(), sky = scene(c.sky, c.land);
        // No key pixel may remain and no frame pixel may change. The doorway's top row shows sky
        // and its bottom row land, so sky fills above the scene and land below it.
        const QImage v = DoorWithView(door, sky);
        ASSERT_EQ(v.size(), door.size());
        int keys = 0, changedFrame = 0;
        for (int y = 0; y < v.height(); ++y)
            for (int x = 0; x < v.width(); ++x) {
                keys += v.pixel(x, y) == kKey;
                changedFrame += !kOpening.contains(x, y) && v.pixel(x, y) != kWood;
            }
        EXPECT_EQ(keys, 0);
        EXPECT_EQ(changedFrame, 0);
        EXPECT_EQ(v.pixel(kOpening.left(), kOpening.top()), c.sky);
        EXPECT_EQ(v.pixel(kOpening.left(), kOpening.bottom()), c.land);
        // The scene itself stands on the horizon, its middle part showing.
        const int cut = (94 - kOpening.width()) / 2;
        const int horizon = kOpening.top() + kOpening.height() * 2 / 5;
        for (int row : {40, 60})
            for (int dx : {0, 15, 29})
                EXPECT_EQ(v.pixel(kOpening.left() + dx, horizon - 76 + row), sky.pixel(cut + dx, row)) << row << "," << dx;
    }
}

TEST(DoorView, AFrameWithoutADoorwayComesBackUnchanged)
{
    // A frame with no key-coloured pixels has no doorway to fill.
    const QImage shut = picture::surface(45, 370, kWood);
    EXPECT_EQ(DoorWithView(shut, scene(qRgb(1, 2, 3), qRgb(4, 5, 6))), shut);
}

TEST(DoorView, TheOpenDoorShowsTheCurrentScene)
{
    AtelierHarness h;
    Atelier& a = h.create();
    installSyntheticRoom(a);
    a.core.g.Daytime = 1;
    a.core.g.Inroom = 1;
    // The door sheet is 740 rows tall, so the open frame is copied into its lower 370 rows.
    a.stage.room.door = picture::surface(45, 740, kWood);
    picture::copyRect(a.stage.room.door, 0, 370, openDoor(), 0, 0, 45, 370);
    const QRgb skies[2] = {qRgb(150, 200, 250), qRgb(20, 30, 80)};
    const int scenes[2] = {1, 11};
    for (int i = 0; i < 2; ++i)
        picture::copyRect(a.stage.room.scene, 0, 76 * scenes[i], scene(skies[i], qRgb(60, 60, 60)), 0, 0, 94, 76);
    const QPoint doorwayTop = roomplan::door.topLeft() + kOpening.topLeft();
    for (int i = 0; i < 2; ++i) {
        a.core.life.SceneIndex = scenes[i];
        DrawDoor(a.stage, 1, true);
        EXPECT_EQ(a.stage.room.back.pixel(doorwayTop), skies[i]) << "scene " << scenes[i];
        EXPECT_EQ(a.stage.room.main.pixel(doorwayTop), skies[i]) << "scene " << scenes[i];
    }
    // Door state 0 takes the plain upper half, so the doorway is wood again.
    DrawDoor(a.stage, 0, true);
    EXPECT_EQ(a.stage.room.back.pixel(doorwayTop), kWood);
}

} // namespace
