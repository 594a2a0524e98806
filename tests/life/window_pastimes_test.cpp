/*
 * Drives Porun's time at the window and the hanging or taking down of the seasonal item, one step
 * at a time through actTick on the LifeTest fixture. begin sets the activity and step 0 and runs
 * the first tick, so a test can check at once which step was chosen and how long it waits.
 * runToTheEnd keeps ticking until the activity number changes and then stops the runner, so each
 * run in a loop starts from rest. windowSounds counts the started sounds whose path ends in
 * "/window"; the count grows across runs, so tests compare it with a count taken before.
 */
#include "life/activity.h"

#include "life_fixture.h"
#include "render/compositor.h"
#include "render/darken.h"

#include <map>
#include <gtest/gtest.h>

namespace {

// Porun at the window, kneeling on the bed.
class WindowPastimes : public LifeTest {
protected:
    // Sound is switched on because the shutter test expects window sounds among those started, and
    // he is placed at the window so the activity runs where it belongs.
    WindowPastimes()
    {
        a.core.g.Sound_use = 1;
        a.core.g.RoomPosition = {480, 410};
        a.core.life.WeatherSince = a.core.Now(); // the view stays as it is
    }


    // Step 0 only chooses where to go, so after this one tick ActStep and the runner's interval
    // already show the first real step.
    void begin(int act)
    {
        a.core.g.Act_no = act;
        a.core.g.ActStep = 0;
        actTick();
    }

    // Ticks until the activity hands Porun on; the steps it went through.
    std::vector<int> runToTheEnd(int act)
    {
        std::vector<int> steps;
        // Each step is recorded before its tick, so the first entry is the step begin left. The
        // 1000-tick cap ends a run that never leaves the activity instead of hanging the test.
        for (int i = 0; i < 1000 && a.core.g.Act_no == act; ++i) {
            steps.push_back(a.core.g.ActStep);
            actTick();
        }
        // Stopping the runner keeps a pending timer from firing into the next run of a test's
        // loop.
        a.core.runner.stop();
        return steps;
    }

    int windowSounds()
    {
        int n = 0;
        // endsWith gives a bool, which is added as 0 or 1.
        for (const QString& path : h.vp().sound.started)
            n += path.endsWith(QStringLiteral("/window"));
        return n;
    }
};

TEST_F(WindowPastimes, WithTheShuttersShutHeOpensThemBeforeHeCanBeDone)
{
    int endedOpen = 0;
    // Wopen is reset to 0 at the start of each run, so summing it afterwards counts the runs that
    // ended with the shutters left open.
    for (int run = 0; run < 40; ++run) {
        a.core.g.Wopen = 0;
        const int soundsBefore = windowSounds();
        begin(AtWindow);
        ASSERT_EQ(a.core.g.ActStep, 1) << "the shutters are shut: he reaches for them";
        EXPECT_EQ(a.core.runner.interval(), 1000);
        runToTheEnd(AtWindow);
        EXPECT_GE(windowSounds(), soundsBefore + 1) << "run " << run << " ended before the shutters opened";
        EXPECT_EQ(a.core.g.Act_end[AtWindow], a.core.Now());
        endedOpen += a.core.g.Wopen;
    }
    EXPECT_GT(endedOpen, 0) << "now and then he leaves them open";
}

TEST_F(WindowPastimes, WithTheShuttersOpenHeLooksOutOrShutsThemAtOnce)
{
    std::map<int, int> firstSteps;
    for (int run = 0; run < 60; ++run) {
        a.core.g.Wopen = 1;
        begin(AtWindow);
        // A run that finishes on its first tick has no first step to check and is not counted in
        // firstSteps.
        if (a.core.g.Act_no != AtWindow)
            continue; // done at the first look
        const int interval = a.core.runner.interval();
        EXPECT_TRUE((a.core.g.ActStep == 3 && interval == 10000) || (a.core.g.ActStep == 5 && interval == 1000))
            << a.core.g.ActStep << " " << interval;
        ++firstSteps[a.core.g.ActStep];
        runToTheEnd(AtWindow);
    }
    EXPECT_GT(firstSteps[3], 0);
    EXPECT_GT(firstSteps[5], 0);
}

TEST_F(WindowPastimes, AtNightTheViewBehindHimIsDarkenedOnce)
{
    // The looking-out poses are see-through over the window, opaque below it.
    QImage looking = picture::surface(94, 110, KeyColor);
    // Rows 66 to 109 are opaque; rows 0 to 65 keep the key colour, so those rows of the pose let
    // the window show through.
    for (int y = 66; y < 110; ++y)
        for (int x = 0; x < 94; ++x)
            looking.setPixel(x, y, qRgb(200, 120, 40));
    for (const char* name : {"sact7c", "sact7d", "sact7e"})
        replacePicture(name, looking);
    a.core.g.Daytime = 0;
    a.core.g.Light = 0;
    a.core.g.Wopen = 1;
    // The open window is drawn at night before he kneels, so darkView holds the view as it should
    // stay while he is there.
    DrawWindow(a.stage, 1, false);
    const QRect view(530, 128, 94, 66);
    const QImage darkView = a.stage.room.work.copy(view);
    for (int run = 0; run < 10; ++run) {
        begin(AtWindow);
        EXPECT_EQ(a.stage.room.work.copy(view), darkView) << "run " << run;
        runToTheEnd(AtWindow);
        // Where he knelt the room is back, darkened once, window and all.
        const QImage left = a.stage.room.work.copy(530, 118, 94, 201);
        QImage below = a.stage.room.back.copy(530, 194, 94, 125);
        // The back layer is darkened exactly once here, so equality shows the room he left was not
        // darkened a second time.
        darkenPixels(below, 0, 0, below.width(), below.height());
        EXPECT_EQ(left.copy(0, 76, 94, 125), below) << "run " << run;
        // The window is redrawn as he left it, open or shut, and its top 76 rows must match what
        // he left.
        DrawWindow(a.stage, a.core.g.Wopen, false);
        EXPECT_EQ(left.copy(0, 0, 94, 76), a.stage.room.work.copy(530, 118, 94, 76)) << "run " << run;
        // The shutters are reopened and redrawn so every run starts from the same view.
        a.core.g.Wopen = 1;
        DrawWindow(a.stage, 1, false);
    }
}

TEST_F(WindowPastimes, TheSeasonalItemIsHungOrTakenDownInTwoAndAHalfSeconds)
{
    struct Case {
        const char* what;
        int act;
        int pending, shown; // PendingSeasonal and Resent_SItem before
        int shownAfter;
        bool chime;
    };
    const Case cases[] = {
        {"the wind chime", PlaceSeasonalItem, 8, 0, 8, true},
        {"the June item", PlaceSeasonalItem, 6, 0, 6, false},
        {"taking down last month's", RemoveSeasonalItem, 0, 6, 0, false},
    };
    for (const Case& c : cases) {
        // The timer is stopped first so its state afterwards shows only what this case did: it
        // must be running only after the wind chime is hung.
        a.core.timers.fu_timer->stop();
        a.core.life.PendingSeasonal = c.pending;
        a.core.g.Resent_SItem = c.shown;
        begin(c.act);
        int total = 0;
        // The interval is read before each tick, so total adds up the wait of every step while the
        // runner is acting, capped at ten steps.
        for (int i = 0; i < 10 && a.core.runner.doing() == Doing::Acting; ++i) {
            total += a.core.runner.interval();
            actTick();
        }
        EXPECT_EQ(total, 2500) << c.what;
        EXPECT_EQ(a.core.g.Resent_SItem, c.shownAfter) << c.what;
        EXPECT_EQ(a.core.life.PendingSeasonal, 0) << c.what;
        EXPECT_EQ(a.core.timers.fu_timer->isEnabled(), c.chime) << c.what;
        // Only a case that leaves an item shown must have the seasonal item's picture loaded.
        if (c.shownAfter != 0) {
            EXPECT_FALSE(a.stage.room.sitem.isNull()) << c.what;
        }
        EXPECT_EQ(a.core.runner.doing(), Doing::Walking) << "the next activity is chosen: " << c.what;
        a.core.runner.stop();
    }
}

} // namespace
