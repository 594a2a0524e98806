/*
 * Tests for the porun close-up, which is drawn into its own 360 by 600 image and shown over the
 * right part of the room. The tests check which body, eye, mouth and blush pictures it takes from
 * the synthetic files, that the room shows through its key-coloured margins, and that blinking
 * runs on the wink timer. Each test opens the close-up with OpenCloseup after setting the game
 * state it depends on. Each test closes it with HideCloseup where it checks the timer or the room
 * afterwards.
 */
#include "render/closeup.h"

#include "app/form1.h"
#include "app/surface_view.h"
#include "render/compositor.h"
#include "render/darken.h"
#include "support/atelier_fixture.h"
#include "synthetic_closeup.h"
#include "synthetic_room.h"

#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace {

// Places inside the close-up image: the eyes take one 113 by 49 frame of eye1, the blush the whole
// 111 by 26 cheek picture, and the mouth one 57 by 32 frame of mou1.
const QRect kEyes(122, 193, 113, 49);
const QRect kBlush(123, 241, 111, 26);
const QRect kMouth(150, 275, 57, 32);

class Closeup : public ::testing::Test {
protected:
    // Members are built in declaration order, so SyntheticCloseup writes its files before
    // h.create() builds the atelier that reads them.
    Closeup() : pictures(h), a(h.create())
    {
        installSyntheticRoom(a);
        a.core.g.Daytime = 1;
        a.core.g.Inroom = 1;
    }
    QImage shown(const QRect& r) const { return a.stage.closeup.main_porun.copy(r); }
    // eye1 is 735 rows tall: three bands of 245 rows, each holding five frames of 49 rows, so a
    // frame starts at 245 * band + 49 * frame.
    QImage eyeFrame(int y) const { return pictures.files[QStringLiteral("eye1")].copy(0, y, 113, 49); }

    AtelierHarness h;
    SyntheticCloseup pictures;
    Atelier& a;
};

TEST_F(Closeup, BodyPictureFollowsOutfitHairstyleAndBath)
{
    struct Case {
        int outfit, hairstyle, act;
        const char* file;
    };
    // Hairstyle 5 picks porun6 or porun7 by outfit, and Act_no 18 picks porun5 even with outfit 1
    // and hairstyle 1, which otherwise give porun3.
    const Case cases[] = {
        {0, 0, 0, "porun1"}, {0, 1, 0, "porun4"}, {1, 0, 0, "porun2"}, {1, 1, 0, "porun3"},
        {0, 5, 0, "porun6"}, {1, 5, 0, "porun7"}, {1, 1, 18, "porun5"},
    };
    for (const Case& c : cases) {
        a.core.g.Outfit = c.outfit;
        a.core.g.Hairstyle = c.hairstyle;
        a.core.g.Act_no = c.act;
        OpenCloseup(a.stage);
        // Columns 60 to 299 lie inside the body's non-key middle (40 to 319), so only body pixels
        // are compared and no room shows through.
        const QRect chest(60, 400, 240, 200);
        EXPECT_EQ(shown(chest), pictures.files[QString::fromLatin1(c.file)].copy(chest)) << c.file;
    }
}

TEST_F(Closeup, OpeningAtNightShowsTheDarkRoomAroundAnUndarkenedPorun)
{
    a.core.g.Daytime = 0;
    a.core.g.Light = 0;
    a.core.life.AppliedScene = -1;
    RedrawRoom(a.stage);
    a.core.g.EyeFace = 5;
    a.core.g.MouthFace = 3;
    OpenCloseup(a.stage);

    // The close-up's left edge is at room x 420, so its left margin should show that strip of the
    // background, darkened exactly once.
    QImage darkRoom = a.stage.room.back.copy(420, 0, SyntheticCloseup::kMargin, 600);
    darkenPixels(darkRoom, 0, 0, darkRoom.width(), darkRoom.height());
    EXPECT_EQ(shown({0, 0, SyntheticCloseup::kMargin, 600}), darkRoom);
    const QRect chest(60, 400, 240, 200);
    EXPECT_EQ(shown(chest), pictures.files[QStringLiteral("porun1")].copy(chest));
    // EyeFace 5 is in band (5 - 1) % 3 = 1, and faces above 3 rest on frame 1, so the eyes come
    // from row 245 + 49 = 294.
    EXPECT_EQ(shown(kEyes), eyeFrame(245 + 49)) << "sleepy faces rest half shut";
    // Row 64 is the third of mou1's four 32-row frames.
    EXPECT_EQ(shown(kMouth), pictures.files[QStringLiteral("mou1")].copy(0, 64, 57, 32)) << "mouth shut";
    EXPECT_FALSE(h.form().main_porun->isHidden());
    EXPECT_TRUE(a.core.timers.wink_timer->isEnabled());

    HideCloseup(a.stage);
    EXPECT_TRUE(h.form().main_porun->isHidden());
    EXPECT_FALSE(a.core.timers.wink_timer->isEnabled());
}

TEST_F(Closeup, TheSmallFigureDoesNotPeekOutBesideTheCloseupYetStaysInTheRoom)
{
    RedrawRoom(a.stage);
    DrawClothes(a.stage, true, true); // reaching into the close-up's left margin
    const QRect margin(420, 0, SyntheticCloseup::kMargin, 600);
    // Taken before the sprite is drawn, so it shows what the margin should look like without him.
    const QImage roomWithoutHim = a.stage.room.main.copy(margin);
    // Porun standing at the close-up's left edge, as beside the bed.
    a.stage.room.src[0] = patterned(40, 90, 80);
    a.core.g.RoomPosition = {440, 400};
    DrawSprite(a.stage, 0, 0, 0);
    const QImage roomWithHim = a.stage.room.main;
    // Without this, the checks below would pass even if the sprite never reached the margin.
    ASSERT_NE(roomWithHim.copy(margin), roomWithoutHim);

    OpenCloseup(a.stage);
    EXPECT_EQ(shown({0, 0, SyntheticCloseup::kMargin, 600}), roomWithoutHim);
    // Opening the close-up leaves the room image itself untouched, so hiding it needs no redraw of
    // him.
    EXPECT_EQ(a.stage.room.main, roomWithHim);
    HideCloseup(a.stage);
    EXPECT_EQ(a.stage.room.main, roomWithHim) << "the room shows him again as he was";
}

TEST_F(Closeup, EyeFramesComeFromTheBandOfTheFace)
{
    OpenCloseup(a.stage);
    struct Case {
        int eyeFace, frame, sheetY;
    };
    // Each sheetY is 245 * ((eyeFace - 1) % 3) + 49 * frame, so {2, 3} gives 245 + 147 = 392 and
    // {6, 4} gives 490 + 196 = 686.
    for (const Case& c : {Case{2, 3, 392}, Case{5, 1, 294}, Case{4, 0, 0}, Case{1, 2, 98}, Case{6, 4, 686}}) {
        a.core.g.EyeFace = c.eyeFace;
        Draw_Porun(a.stage, c.frame);
        EXPECT_EQ(shown(kEyes), eyeFrame(c.sheetY)) << "EyeFace " << c.eyeFace << " frame " << c.frame;
    }
}

TEST_F(Closeup, BlushIsTakenAwayByTheBodyWorn)
{
    a.core.g.Outfit = 1;
    a.core.g.Hairstyle = 1;
    // The close-up is reopened for each act, so the body under the blush is porun3 at act 0 and
    // porun5 at act 18.
    for (int act : {0, 18}) {
        a.core.g.Act_no = act;
        OpenCloseup(a.stage);
        Draw_Porun_Cheek(a.stage, true);
        EXPECT_EQ(shown(kBlush), pictures.files[QStringLiteral("cheek")]);
        Draw_Porun_Cheek(a.stage, false);
        const QString body = act == 18 ? QStringLiteral("porun5") : QStringLiteral("porun3");
        EXPECT_EQ(shown(kBlush), pictures.files[body].copy(kBlush)) << "Act_no " << act;
    }
}

TEST_F(Closeup, ControlsLieOnTheRoomHiddenUntilOpened)
{
    const Form1& form = h.form();
    // 420 + 360 = 780, the room's full width, so the control covers the room's right part as a
    // child of the main view.
    EXPECT_EQ(form.main_porun->geometry(), QRect(420, 0, 360, 600));
    EXPECT_EQ(form.main_porun->parentWidget(), form.main);
    EXPECT_TRUE(form.main_porun->isHidden());

    OpenCloseup(a.stage);
    // The grab is converted to RGB32 so it compares equal to the close-up image pixel for pixel.
    EXPECT_EQ(form.main_porun->grab().toImage().convertToFormat(QImage::Format_RGB32), a.stage.closeup.main_porun);
}

// A blink shows R + 1 and then the shut frame for 100 ms each, R being the
// resting frame, and comes on about one tick in six.
TEST_F(Closeup, BlinksInVirtualTime)
{
    struct Case {
        int eyeFace;
        std::vector<std::pair<int, int>> blink; // (frame, ms) shown away from rest
    };
    // EyeFace 1 rests on frame 0 and blinks through 1 and then 2. EyeFace 6 rests on 1, and there
    // R + 1 and the shut frame are both 2, giving one 200 ms run.
    for (const Case& c : {Case{1, {{1, 100}, {2, 100}}}, Case{6, {{2, 200}}}}) {
        a.core.g.EyeFace = c.eyeFace;
        // WinkState and the one-second interval are reset so both cases start alike. Over 600 s
        // that gives 600 ticks, about 100 of them blinking at one in six, inside the 60 to 140
        // bounds below.
        a.stage.closeup.WinkState = 0;
        a.core.timers.wink_timer->setInterval(1000);
        OpenCloseup(a.stage);
        const int band = (c.eyeFace - 1) % 3, resting = c.eyeFace > 3 ? 1 : 0;
        // Each frame of the band is told by its first pixel.
        std::map<QRgb, int> frameByPixel;
        // The ASSERT ensures the five frames have distinct first pixels, so a sample maps to
        // exactly one frame. at() throws if the eyes show anything outside the band.
        for (int f = 0; f < 5; ++f)
            frameByPixel[eyeFrame(245 * band + 49 * f).pixel(0, 0)] = f;
        ASSERT_EQ(frameByPixel.size(), 5u);
        auto frameShown = [&] { return frameByPixel.at(a.stage.closeup.main_porun.pixel(kEyes.topLeft())); };
        // The eyes sampled every millisecond for ten minutes, as runs of one frame.
        std::vector<std::pair<int, int>> runs{{frameShown(), 0}};
        // The probe runs on the harness's virtual clock, sampling once per virtual millisecond.
        auto probe = h.clock().createTimer([&] {
            const int f = frameShown();
            if (f == runs.back().first)
                ++runs.back().second;
            else
                runs.emplace_back(f, 1);
        });
        probe->setInterval(1);
        probe->start();
        h.clock().runFor(600'000);
        HideCloseup(a.stage);

        int blinks = 0;
        // Runs start at 1 because run 0 only records the frame shown at opening, with a count of
        // zero.
        for (size_t i = 1; i < runs.size(); ++i) {
            if (runs[i].first == resting)
                continue;
            std::vector<std::pair<int, int>> blink;
            for (; i < runs.size() && runs[i].first != resting; ++i)
                blink.push_back(runs[i]);
            // A blink still under way when sampling stops is neither compared nor counted.
            if (i < runs.size()) {
                EXPECT_EQ(blink, c.blink) << "EyeFace " << c.eyeFace;
                ++blinks;
            }
        }
        EXPECT_GT(blinks, 60) << "EyeFace " << c.eyeFace;
        EXPECT_LT(blinks, 140) << "EyeFace " << c.eyeFace;
    }
}

} // namespace
