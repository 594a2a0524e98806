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
    WindowPastimes()
    {
        a.g.Sound_use = 1;
        a.g.RoomPosition = {480, 410};
        a.life.WeatherSince = a.Now(); // the view stays as it is
    }


    void begin(int act)
    {
        a.g.Act_no = act;
        a.g.ActStep = 0;
        actTick();
    }

    // Ticks until the activity hands Porun on; the steps it went through.
    std::vector<int> runToTheEnd(int act)
    {
        std::vector<int> steps;
        for (int i = 0; i < 1000 && a.g.Act_no == act; ++i) {
            steps.push_back(a.g.ActStep);
            actTick();
        }
        a.runner.stop();
        return steps;
    }

    int windowSounds()
    {
        int n = 0;
        for (const QString& path : h.vp().sound.started)
            n += path.endsWith(QStringLiteral("/window"));
        return n;
    }
};

TEST_F(WindowPastimes, WithTheShuttersShutHeOpensThemBeforeHeCanBeDone)
{
    int endedOpen = 0;
    for (int run = 0; run < 40; ++run) {
        a.g.Wopen = 0;
        const int soundsBefore = windowSounds();
        begin(AtWindow);
        ASSERT_EQ(a.g.ActStep, 1) << "the shutters are shut: he reaches for them";
        EXPECT_EQ(a.runner.interval(), 1000);
        runToTheEnd(AtWindow);
        EXPECT_GE(windowSounds(), soundsBefore + 1) << "run " << run << " ended before the shutters opened";
        EXPECT_EQ(a.g.Act_end[AtWindow], a.Now());
        endedOpen += a.g.Wopen;
    }
    EXPECT_GT(endedOpen, 0) << "now and then he leaves them open";
}

TEST_F(WindowPastimes, WithTheShuttersOpenHeLooksOutOrShutsThemAtOnce)
{
    std::map<int, int> firstSteps;
    for (int run = 0; run < 60; ++run) {
        a.g.Wopen = 1;
        begin(AtWindow);
        if (a.g.Act_no != AtWindow)
            continue; // done at the first look
        const int interval = a.runner.interval();
        EXPECT_TRUE((a.g.ActStep == 3 && interval == 10000) || (a.g.ActStep == 5 && interval == 1000))
            << a.g.ActStep << " " << interval;
        ++firstSteps[a.g.ActStep];
        runToTheEnd(AtWindow);
    }
    EXPECT_GT(firstSteps[3], 0);
    EXPECT_GT(firstSteps[5], 0);
}

TEST_F(WindowPastimes, AtNightTheViewBehindHimIsDarkenedOnce)
{
    // The looking-out poses are see-through over the window, opaque below it.
    QImage looking = picture::surface(94, 110, KeyColor);
    for (int y = 66; y < 110; ++y)
        for (int x = 0; x < 94; ++x)
            looking.setPixel(x, y, qRgb(200, 120, 40));
    for (const char* name : {"sact7c", "sact7d", "sact7e"})
        replacePicture(name, looking);
    a.g.Daytime = 0;
    a.g.Light = 0;
    a.g.Wopen = 1;
    DrawWindow(a, 1, false);
    const QRect view(530, 128, 94, 66);
    const QImage darkView = a.room.work.copy(view);
    for (int run = 0; run < 10; ++run) {
        begin(AtWindow);
        EXPECT_EQ(a.room.work.copy(view), darkView) << "run " << run;
        runToTheEnd(AtWindow);
        // Where he knelt the room is back, darkened once, window and all.
        const QImage left = a.room.work.copy(530, 118, 94, 201);
        QImage below = a.room.back.copy(530, 194, 94, 125);
        darkenPixels(below, 0, 0, below.width(), below.height());
        EXPECT_EQ(left.copy(0, 76, 94, 125), below) << "run " << run;
        DrawWindow(a, a.g.Wopen, false);
        EXPECT_EQ(left.copy(0, 0, 94, 76), a.room.work.copy(530, 118, 94, 76)) << "run " << run;
        a.g.Wopen = 1;
        DrawWindow(a, 1, false);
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
        a.timers.fu_timer->stop();
        a.life.PendingSeasonal = c.pending;
        a.g.Resent_SItem = c.shown;
        begin(c.act);
        int total = 0;
        for (int i = 0; i < 10 && a.runner.doing() == Doing::Acting; ++i) {
            total += a.runner.interval();
            actTick();
        }
        EXPECT_EQ(total, 2500) << c.what;
        EXPECT_EQ(a.g.Resent_SItem, c.shownAfter) << c.what;
        EXPECT_EQ(a.life.PendingSeasonal, 0) << c.what;
        EXPECT_EQ(a.timers.fu_timer->isEnabled(), c.chime) << c.what;
        if (c.shownAfter != 0)
            EXPECT_FALSE(a.room.sitem.isNull()) << c.what;
        EXPECT_EQ(a.runner.doing(), Doing::Walking) << "the next activity is chosen: " << c.what;
        a.runner.stop();
    }
}

} // namespace
