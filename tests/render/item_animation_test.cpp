/*
 * Tests for room item animations on the harness's virtual clock. They check that each toy steps
 * through its frames with its sound at fixed times, and that the wind chime timer rings only while
 * the window is open. The room is drawn once in the fixture. frameShown finds which frame of an
 * item's sheet the room shows, and soundsPlayed counts recorded sound starts by file name.
 */
#include "render/item_animation.h"

#include "render/compositor.h"
#include "render/room_items.h"
#include "support/atelier_fixture.h"
#include "synthetic_room.h"

#include <QFile>
#include <gtest/gtest.h>
#include <vector>

namespace {

class ItemAnimations : public ::testing::Test {
protected:
    ItemAnimations() : a(h.create())
    {
        installSyntheticRoom(a);
        a.core.g.Daytime = 1;
        // Empty files are created for the sounds that are missing, so that playing them can be
        // recorded in sound.started.
        for (const char* sound : {"fporun", "mim", "bang", "wind", "fuurin"})
            if (!QFile::exists(h.dataFile(QString::fromLatin1(sound))))
                QFile(h.dataFile(QString::fromLatin1(sound))).open(QIODevice::WriteOnly);
        RedrawRoom(a.stage);
    }
    // The frame of `item` the room shows, or -1.
    int frameShown(int item) const
    {
        const QRect r = ItemRect(item);
        const QImage shown = a.stage.room.main.copy(r);
        const QImage& sheet = a.stage.room.item[size_t(item - 1)];
        // Frames are stacked down the sheet, each as tall as the item's place.
        for (int f = 0; f * r.height() < sheet.height(); ++f)
            if (shown == sheet.copy(0, f * r.height(), r.width(), r.height()))
                return f;
        return -1;
    }
    int soundsPlayed(const char* name)
    {
        int count = 0;
        for (const QString& path : h.vp().sound.started)
            count += path.endsWith(QLatin1Char('/') + QLatin1String(name));
        return count;
    }

    AtelierHarness h;
    Atelier& a;
};

// Each toy shows frame 1 with its sound 10 ms after the click, then one frame
// per step, and ends on frame 0, where its sequence ends.
TEST_F(ItemAnimations, ToysPlayTheirFramesWithTheirSound)
{
    struct Case {
        int item;
        const char* sound;
        int stepMs;
        std::vector<int> frames;
    };
    // For example, item 5 shows frame 1 at 10 ms and frame 0 at 510 ms, which ends it.
    const Case cases[] = {
        {2, "fporun", 100, {1, 2, 0, 1, 0, 2, 0}},
        {3, "mim", 100, {1, 2, 1, 2, 1, 0}},
        {5, "bang", 500, {1, 0}},
        {6, "wind", 100, {1, 2, 1, 2, 0}},
    };
    for (const Case& c : cases) {
        a.core.g.Item_cnt[size_t(c.item)] = 1;
        // The item is drawn at frame 0 first, so the check before step 0 expects frame 0.
        DrawRoomItem(a.stage, c.item, 0, 1);
        const DateTime clicked = h.clock().preciseNow();
        const Job playing(PlayItemAnimation(a.stage, c.item));
        int shownBefore = 0;
        for (size_t k = 0; k < c.frames.size(); ++k) {
            // Each step is checked 1 ms before it is due, when it must not have happened yet, and
            // again exactly when due. The sound must start at step 0 and play only once.
            const std::int64_t due = 10 + std::int64_t(k) * c.stepMs;
            h.clock().runUntil(clicked.addMilliseconds(due - 1));
            EXPECT_EQ(frameShown(c.item), shownBefore) << "item " << c.item << " just before step " << k;
            EXPECT_EQ(soundsPlayed(c.sound), k == 0 ? 0 : 1);
            h.clock().runUntil(clicked.addMilliseconds(due));
            EXPECT_EQ(frameShown(c.item), c.frames[k]) << "item " << c.item << " step " << k;
            shownBefore = c.frames[k];
        }
        // The job has finished after its last frame.
        EXPECT_FALSE(playing.running()) << "item " << c.item;
        EXPECT_EQ(soundsPlayed(c.sound), 1);
    }
}

TEST_F(ItemAnimations, WindChimeRingsOnlyWithTheWindowOpen)
{
    a.core.timers.fu_timer->start();
    a.core.g.Wopen = 0;
    h.clock().runFor(3'600'000);
    EXPECT_EQ(soundsPlayed("fuurin"), 0);

    // 720 ticks in an hour, one in 30 rings.
    a.core.g.Wopen = 1;
    h.clock().runFor(3'600'000);
    EXPECT_GT(soundsPlayed("fuurin"), 10);
    // About 24 rings are expected, bounded loosely because rings are random.
    EXPECT_LT(soundsPlayed("fuurin"), 45);
}

} // namespace
