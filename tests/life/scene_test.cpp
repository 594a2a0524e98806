#include "life/scene.h"

#include "life/activity.h"
#include "life_fixture.h"
#include "render/compositor.h"
#include "render/darken.h"
#include "support/run_to_end.h"

#include <gtest/gtest.h>

namespace {

class Scene : public LifeTest {
protected:
    Scene() : LifeTest(AtelierHarness::at(2026, 6, 15, 18, 59)) {}

    // The share of calls that turn a clear sky cloudy, each call being the
    // first after more than an hour.
    double clouding(int month, int calls)
    {
        h.clock().jumpTo(AtelierHarness::at(2026, month, 10, 12, 0));
        a.core.g.Act_no = 15; // out: the day and night are left alone
        int changed = 0;
        for (int i = 0; i < calls; ++i) {
            a.core.life.SceneIndex = 1;
            a.core.life.WeatherSince = DateTime();
            UpdateScene(a.stage);
            changed += a.core.life.SceneIndex == 5;
        }
        return double(changed) / calls;
    }
};

TEST_F(Scene, NightFallsAtNineteenAndTheRunningPastimeRepaintsItselfAtItsNextStep)
{
    RedrawRoom(a.stage);
    a.core.g.Act_no = 6;
    a.core.g.ActStep = 0;
    actTick(); // the pastime at the bedside begins, by day
    ASSERT_EQ(a.core.g.ActStep, 1);
    a.core.life.AppliedScene = a.core.life.SceneIndex;
    // Left of the eyes and the arm, which the next steps may change.
    const QRect still(462, 264, 60, 186);
    const QImage byDay = a.stage.room.work.copy(still);

    h.clock().jumpTo(AtelierHarness::at(2026, 6, 15, 19, 0));
    UpdateScene(a.stage);
    EXPECT_EQ(a.core.g.Daytime, 0);
    EXPECT_EQ(a.core.life.SceneIndex % 4, 3);
    EXPECT_EQ(a.core.g.ActStep, 1) << "no step of its own";
    actTick();
    EXPECT_FALSE(a.core.runner.takeRedraw()) << "the step took the redraw";
    QImage dark = byDay;
    darkenPixels(dark, 0, 0, dark.width(), dark.height());
    EXPECT_EQ(a.stage.room.work.copy(still), dark) << "the pastime is drawn again, darkened once";
    QImage corner = a.stage.room.back.copy(10, 10, 1, 1);
    darkenPixels(corner, 0, 0, 1, 1);
    EXPECT_EQ(a.stage.room.main.pixel(10, 10), corner.pixel(0, 0)) << "the room is composed anew, darkened";
}

TEST_F(Scene, NightFallingOnATickRunsTheActivityOnlyOnce)
{
    // At its last step the window hands Porun on to a walk, so the repaint
    // that nightfall asks for ends it; the tick must not then run the next
    // activity where he stands.
    RedrawRoom(a.stage);
    a.core.g.Act_no = AtWindow;
    a.core.g.ActStep = 7;
    a.core.g.RoomPosition = {480, 410};
    UpdateScene(a.stage);
    h.clock().jumpTo(AtelierHarness::at(2026, 6, 15, 19, 0));
    a.core.runner.act(1000);
    actTick();
    EXPECT_EQ(a.core.g.Daytime, 0);
    EXPECT_EQ(seen.ended, std::vector<int>{AtWindow});
    EXPECT_TRUE(seen.started.empty());
    EXPECT_EQ(a.core.runner.doing(), Doing::Walking);
    EXPECT_EQ(a.core.g.RoomPosition, QPoint(480, 410));
}

TEST_F(Scene, DayAndNightWaitWhileHeWalks)
{
    RedrawRoom(a.stage);
    a.core.g.Act_no = 5;
    a.core.life.AppliedScene = 1;
    h.clock().jumpTo(AtelierHarness::at(2026, 6, 15, 19, 0));
    a.core.runner.walk(10);
    UpdateScene(a.stage);
    EXPECT_EQ(a.core.g.Daytime, 1);
    EXPECT_EQ(a.core.life.AppliedScene, 1);
    a.core.runner.stop();
    UpdateScene(a.stage);
    EXPECT_EQ(a.core.g.Daytime, 0);
    EXPECT_EQ(a.core.life.AppliedScene, a.core.life.SceneIndex);
}

TEST_F(Scene, CloudsComeMuchMoreOftenInJuneAndSeptember)
{
    EXPECT_NEAR(clouding(6, 6000), 1.0 / 4 * 11 / 18, 0.02);
    EXPECT_NEAR(clouding(9, 6000), 1.0 / 4 * 11 / 18, 0.02);
    EXPECT_NEAR(clouding(4, 30000), 1.0 / 10 / 18, 0.0025);
}

TEST_F(Scene, TheWeatherHoldsForMoreThanAnHourAfterAChange)
{
    h.clock().jumpTo(AtelierHarness::at(2026, 6, 10, 12, 10));
    a.core.g.Act_no = 15;
    a.core.life.SceneIndex = 5; // cloudy
    a.core.life.WeatherSince = AtelierHarness::at(2026, 6, 10, 11, 0);
    for (int i = 0; i < 500; ++i)
        UpdateScene(a.stage);
    EXPECT_EQ(a.core.life.SceneIndex, 5) << "one hour boundary since the change";
    h.clock().jumpTo(AtelierHarness::at(2026, 6, 10, 13, 0));
    for (int i = 0; i < 500 && a.core.life.SceneIndex == 5; ++i)
        UpdateScene(a.stage);
    EXPECT_NE(a.core.life.SceneIndex, 5);
    EXPECT_EQ(a.core.life.WeatherSince, a.core.Now());
}

} // namespace
