/*
 * Clicks on the things of the room, each run through main_MouseDown to its end on the harness
 * clock. The lantern is lit and burns fuel on its own timer, or it is put out with effects that
 * depend on the activity and the daytime. The window toggles unless Porun stands at it. The diary,
 * treasure box, cat cushion, doll and picture frame each answer only in the state the tests set
 * up. The fixture turns sound on, gives a lantern and sets activity 6, so sound counts and lantern
 * clicks need no further setup.
 */
#include "life/lantern.h"
#include "life/room_clicks.h"

#include "life/activity.h"
#include "life_fixture.h"
#include "platform/text_file.h"
#include "render/room_items.h"
#include "state/items.h"
#include "support/run_to_end.h"

#include <QDialog>
#include <gtest/gtest.h>

namespace {

// Where the user clicks the things of the room.
constexpr QPoint kPorunDoll(160, 300), kLantern(350, 520), kPictureFrame(480, 150), kCushion(690, 400),
    kWindow(570, 150), kDiary(730, 575);

class RoomClicks : public LifeTest {
protected:
    RoomClicks()
    {
        a.core.g.Sound_use = 1;
        a.core.g.Item_cnt[7] = 1;
        a.core.g.Act_no = 6;
    }
    // The click's answer is run to its end on the harness clock before any check, so waits inside
    // it are already over.
    void click(QPoint at) { RunToEnd(h.clock(), main_MouseDown(a, at.x(), at.y())); }
};

TEST_F(RoomClicks, TheLanternBurnsAUnitOfFuelEveryElevenMinutes)
{
    a.core.g.Daytime = 0;
    a.core.g.Act_no = ReadBookA;
    // There are three units of fuel: lighting takes one (3 to 2), the 11-minute burn takes another
    // (2 to 1), and at 22 minutes the one unit left is not enough, so the lantern goes out.
    a.core.g.Sozai_cnt[1] = 3;
    click(kLantern);
    EXPECT_EQ(a.core.g.Light, 1);
    EXPECT_EQ(a.core.g.Sozai_cnt[1], 2);
    EXPECT_TRUE(a.core.timers.Light_timer->isEnabled());
    EXPECT_EQ(a.stage.room.main.pixel(10, 10), a.stage.room.back.pixel(10, 10)) << "the room is lit";

    h.clock().runFor(10 * 60'000);
    EXPECT_EQ(a.core.g.Sozai_cnt[1], 2);
    h.clock().runFor(60'000);
    EXPECT_EQ(a.core.g.Sozai_cnt[1], 1) << "11 minutes: burns on";
    EXPECT_EQ(a.core.g.Light, 1);
    // Two fire sounds are expected: one for lighting and one for the burn at 11 minutes.
    EXPECT_EQ(soundsNamed("fire"), 2);

    h.clock().runFor(11 * 60'000);
    EXPECT_EQ(a.core.g.Light, 0) << "22 minutes: fewer than two units, out";
    EXPECT_EQ(a.core.g.Sozai_cnt[1], 1);
    EXPECT_FALSE(a.core.timers.Light_timer->isEnabled());
    EXPECT_EQ(a.core.g.Porun_temp, 9) << "it went out on his book at night";
    EXPECT_EQ(a.core.g.LightOff_cnt, 1);
    EXPECT_NE(a.stage.room.main.pixel(10, 10), a.stage.room.back.pixel(10, 10)) << "the room is dark";
}

TEST_F(RoomClicks, PuttingTheLanternOutAtNightPleasesASleeperAndAnnoysAReader)
{
    struct Case {
        const char* what;
        int act, daytime;
        int mood, love, kindness, complaints;
    };
    // At night, putting the lantern out raises mood, love and kindness by one for a sleeper. It
    // lowers mood by one and adds a complaint for a reader or alchemist. Asleep by day or resting
    // at night changes nothing.
    const Case cases[] = {
        {"asleep at night", SleepInBed, 0, 11, 1, 1, 0},
        {"reading at night", ReadBookB, 0, 9, 0, 0, 1},
        {"alchemy at night", Alchemy, 0, 9, 0, 0, 1},
        {"asleep by day", SleepInBed, 1, 10, 0, 0, 0},
        {"resting at night", LazeOnBed, 0, 10, 0, 0, 0},
    };
    for (const Case& c : cases) {
        a.core.g.Act_no = c.act;
        a.core.g.Daytime = c.daytime;
        a.core.g.Light = 1;
        a.core.g.Porun_temp = 10;
        a.core.g.Porun_love = 0;
        a.core.g.KindnessCount[0] = 0;
        a.core.g.LightOff_cnt = 0;
        click(kLantern);
        EXPECT_EQ(a.core.g.Light, 0) << c.what;
        EXPECT_EQ(a.core.g.Porun_temp, c.mood) << c.what;
        EXPECT_EQ(a.core.g.Porun_love, c.love) << c.what;
        EXPECT_EQ(a.core.g.KindnessCount[0], c.kindness) << c.what;
        EXPECT_EQ(a.core.g.LightOff_cnt, c.complaints) << c.what;
    }
    // Without fuel a click does nothing at all.
    a.core.g.Sozai_cnt[1] = 0;
    click(kLantern);
    EXPECT_EQ(a.core.g.Light, 0);
    EXPECT_EQ(soundsNamed("fire"), 0);
    // Nor without a lantern.
    a.core.g.Item_cnt[7] = 0;
    a.core.g.Light = 1;
    click(kLantern);
    EXPECT_EQ(a.core.g.Light, 1);
}

TEST_F(RoomClicks, TheWindowOpensAndShutsUnlessPorunIsAtIt)
{
    click(kWindow);
    EXPECT_EQ(a.core.g.Wopen, 1);
    EXPECT_EQ(a.core.g.Diary_val[14], 1);
    EXPECT_EQ(soundsNamed("window"), 1);
    // After opening, the window area of main matches the work picture.
    EXPECT_EQ(a.stage.room.main.copy(530, 118, 94, 76), a.stage.room.work.copy(530, 118, 94, 76));
    click(kWindow);
    EXPECT_EQ(a.core.g.Wopen, 0);
    a.core.g.Act_no = AtWindow;
    click(kWindow);
    EXPECT_EQ(a.core.g.Wopen, 0);
    // After three clicks, the last made while he stands at the window and leaving Wopen unchanged,
    // Diary_val[14] holds 2.
    EXPECT_EQ(a.core.g.Diary_val[14], 2);
}

TEST_F(RoomClicks, TheDiaryAnnoysHimOnlyWhenHeSeesIt)
{
    a.core.g.Inroom = 0;
    a.core.g.Act_no = LeaveRoom;
    // While he is out of the room, the click still turns pages (two page sounds in all) but costs
    // no mood and sets no Diary_view.
    click(kDiary);
    EXPECT_EQ(a.core.g.Porun_temp, 10);
    EXPECT_EQ(a.core.g.Diary_view, 0);
    a.core.g.Inroom = 1;
    a.core.g.Act_no = BedsidePastime;
    click(kDiary);
    EXPECT_EQ(a.core.g.Porun_temp, 9);
    EXPECT_EQ(a.core.g.Diary_view, 1);
    EXPECT_EQ(soundsNamed("page"), 2);
    EXPECT_EQ(h.vp().desktop.shownWindows, QStringList(2, QStringLiteral("ポルンの日記帳")));
}

TEST_F(RoomClicks, TheTreasureBoxStaysOpenWhileItsWindowIs)
{
    a.core.g.Item_cnt[item::TreasureBox] = 1;
    DrawRoomItem(a.stage, item::TreasureBox, 0, 1);
    const QRect box = ItemRect(item::TreasureBox);
    const QImage shut = a.stage.room.main.copy(box);
    click(ItemInfo(item::TreasureBox).click.center());
    ASSERT_EQ(h.vp().desktop.shownWindows, QStringList{QStringLiteral("ポルンの宝箱")});
    EXPECT_NE(a.stage.room.main.copy(box), shut) << "open while its window is";
    // Rejecting the dialog closes it as Escape would, and that shuts the box picture again.
    h.vp().desktop.windows.back()->reject(); // Escape presses CLOSE
    EXPECT_EQ(a.stage.room.main.copy(box), shut) << "shut once the window has closed";
}

TEST_F(RoomClicks, TheCatCushionPursWhenPorunIsNotHoldingIt)
{
    a.core.g.Item_cnt[9] = 1;
    struct Case {
        int inroom, act;
        bool purrs;
    };
    int counted = 0;
    // He is holding the cushion while reading or lazing on the bed, so it purrs only in the other
    // two cases. Diary_val[13] and the cat sounds both count the purrs.
    for (const Case& c : {Case{1, ReadBookA, false}, Case{1, LazeOnBed, false}, Case{1, BedsidePastime, true},
                          Case{0, LeaveRoom, true}}) {
        a.core.g.Inroom = c.inroom;
        a.core.g.Act_no = c.act;
        click(kCushion);
        counted += c.purrs;
        EXPECT_EQ(a.core.g.Diary_val[13], counted) << c.act;
        EXPECT_EQ(soundsNamed("cat"), counted) << c.act;
    }
}

TEST_F(RoomClicks, AToyPlaysOnlyWhenMade)
{
    // Virtual time moves only when the doll animation plays, so an unchanged clock means the click
    // did nothing.
    const DateTime before = h.clock().preciseNow();
    click(kPorunDoll);
    EXPECT_EQ(a.core.g.Diary_val[9], 0);
    EXPECT_EQ(h.clock().preciseNow(), before) << "nothing played";
    a.core.g.Item_cnt[2] = 1;
    click(kPorunDoll);
    EXPECT_EQ(a.core.g.Diary_val[9], 1);
    EXPECT_GT(h.clock().preciseNow(), before) << "the click's answer lasts as long as the animation";
}

TEST_F(RoomClicks, ThePictureFrameOpensTheLastPictureFound)
{
    const QString found = h.appDir() + QStringLiteral("/found.bmp");
    // The last line of the picture list names the file to open. It is opened only once it exists
    // and loads as a picture.
    textfile::writeLines(a.core.dataPath(QStringLiteral("picture")), {h.appDir() + QStringLiteral("/gone.bmp"), found});
    click(kPictureFrame);
    EXPECT_TRUE(h.vp().desktop.opened.isEmpty()) << "the file is gone";
    textfile::writeLines(found, {QStringLiteral("#!/bin/sh"), QStringLiteral("echo not a picture")});
    click(kPictureFrame);
    EXPECT_TRUE(h.vp().desktop.opened.isEmpty()) << "the file is no picture any more";
    ASSERT_TRUE(picture::saveBitmap(patterned(70, 70, 3), found));
    click(kPictureFrame);
    EXPECT_EQ(h.vp().desktop.opened, QStringList{found});
}

} // namespace
