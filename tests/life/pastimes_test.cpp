/*
 * Drives the bedside pastimes one step at a time: each test sets Act_no and ActStep in the game
 * state, calls actTick, and then checks the state, the runner's interval and the pixels of the
 * room images. Random choices are pinned by repeating a tick until a change happens, or measured
 * as a share of many forced ticks. Pictures are replaced by patterned sheets so that each shown
 * frame can be found by exact pixel comparison.
 */
#include "life/activity.h"
#include "life/pastime_rules.h"

#include "life/room_clicks.h"
#include "life_fixture.h"
#include "render/darken.h"
#include "state/timing.h"
#include "support/run_to_end.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// The pastimes on and beside the bed, tick by tick.
class Pastimes : public LifeTest {
protected:
    // Sound is on so that soundsNamed can count the cues, and Porun stands at the bed spot the
    // pastimes start from.
    Pastimes()
    {
        a.core.g.Sound_use = 1;
        a.core.g.RoomPosition = {480, 410};
    }

    // Step 0 makes the next tick run the activity's first step, which sets its start time and
    // interval.
    void begin(int act)
    {
        a.core.g.Act_no = act;
        a.core.g.ActStep = 0;
        actTick();
    }
};

TEST_F(Pastimes, DozingOffOnTheBedBecomesANapWithoutANewClock)
{
    begin(LieOnBed);
    const DateTime began = a.core.g.Act_start;
    // The clock runs the pastime on its own for 30 seconds, then the runner is stopped so that the
    // loop below is the only thing that ticks.
    h.clock().runFor(30'000); // the clock of the pastime goes on
    a.core.runner.stop();
    // Forcing step 3 on every tick repeats the dozing step until it turns into a nap; the 200-tick
    // bound keeps the test finite if it never does.
    for (int i = 0; i < 200 && a.core.g.Act_no == LieOnBed; ++i) {
        a.core.g.ActStep = 3; // dozing
        actTick();
    }
    ASSERT_EQ(a.core.g.Act_no, NapOnBed);
    EXPECT_EQ(a.core.g.ActStep, 1);
    EXPECT_EQ(a.core.runner.interval(), 10000);
    EXPECT_EQ(a.core.g.Act_start, began);

    // Waking from the nap he lies dozing again, on 5-second ticks.
    for (int i = 0; i < 200 && a.core.g.Act_no == NapOnBed; ++i) {
        a.core.g.ActStep = 1;
        actTick();
    }
    ASSERT_EQ(a.core.g.Act_no, LieOnBed);
    EXPECT_EQ(a.core.g.ActStep, 3);
    EXPECT_EQ(a.core.runner.interval(), 5000);
    EXPECT_EQ(a.core.g.Act_start, began);
}

TEST_F(Pastimes, TheBedsideRoutineShowsItsSeventeenFramesIn14Point7Seconds)
{
    // Six 78x98 frames are stacked down one sheet, so frame k sits at y = 98 * k. A shown picture
    // that matches no frame is recorded as -1.
    const QImage sheet = patterned(78, 98 * 6, 90);
    replacePicture("sact10", sheet);
    begin(BedsideRoutine);
    // The total starts with the first step's interval and adds the interval after each of the 17
    // ticks, which must come to 14700 ms.
    int total = a.core.runner.interval();
    std::vector<int> frames;
    for (int step = 1; step <= 17; ++step) {
        actTick();
        const QImage shown = a.stage.room.work.copy(524, 286, 78, 98);
        int frame = -1;
        for (int k = 0; k < 6; ++k)
            if (shown == sheet.copy(0, 98 * k, 78, 98))
                frame = k;
        frames.push_back(frame);
        total += a.core.runner.interval();
    }
    EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 2, 3, 2, 3, 4, 5, 2, 3, 2, 3, 2, 3, 1, 0}));
    EXPECT_EQ(total, 14700);
    // The eighteenth tick ends the routine and hands Porun on to a walk.
    actTick();
    EXPECT_EQ(a.core.runner.doing(), Doing::Walking) << "the next activity is chosen";
    EXPECT_EQ(a.stage.room.work.copy(462, 264, 152, 186).copy(10, 10, 40, 40),
              a.stage.room.back.copy(472, 274, 40, 40)) << "the bedside is cleared";
}

TEST_F(Pastimes, EndingsAreRareUntilTheLimitAndLikelyAfterIt)
{
    // ends is the expected share of ticks that end the activity, and ticks is the sample size. A
    // rare ending gets 12000 trials and a tolerance of 0.004; for example, 1/98 is about 0.0102.
    struct Case {
        const char* what;
        int act, step, minutes;
        double ends;
        int ticks;
    };
    const Case cases[] = {
        {"bath within 5 minutes", Bath, 1, 5, 1.0 / 98, 12000},
        {"bath after 5 minutes", Bath, 1, 6, 77.0 / 98, 1500},
        {"sleep within 30 minutes", SleepInBed, 1, 30, 1.0 / 98, 12000},
        {"sleep after 30 minutes", SleepInBed, 1, 31, 77.0 / 98, 1500},
        {"bedside pastime within 5 minutes", BedsidePastime, 4, 5, 1.0 / 98, 12000},
        {"bedside pastime after 5 minutes", BedsidePastime, 4, 6, 77.0 / 98, 1500},
    };
    // Sound is off while thousands of forced ticks run.
    a.core.g.Sound_use = 0;
    for (const Case& c : cases) {
        begin(c.act);
        int ended = 0;
        for (int i = 0; i < c.ticks; ++i) {
            // Each trial restores the act, the step and a start time the given number of minutes
            // ago, so every tick is an independent draw. act(1000) arms the runner for actTick,
            // and stop() disarms it again.
            a.core.g.Act_no = c.act;
            a.core.g.ActStep = c.step;
            a.core.g.Act_start = a.core.Now().addMinutes(-c.minutes);
            a.core.runner.act(1000);
            actTick();
            ended += a.core.g.Act_no != c.act;
            a.core.runner.stop();
        }
        const double share = double(ended) / c.ticks;
        EXPECT_NEAR(share, c.ends, c.ends < 0.1 ? 0.004 : 0.035) << c.what;
    }
}

TEST_F(Pastimes, ALanternSwitchRestartsRestingWithTheCushionQuietlyAtItsStep)
{
    a.core.g.Item_cnt[9] = 1;
    a.core.g.Item_cnt[7] = 1;
    a.core.g.Sozai_cnt[1] = 3;
    a.core.g.Daytime = 0;
    begin(LazeOnBed);
    ASSERT_EQ(soundsNamed("cat"), 1) << "he picks up the cushion";
    // Jumping two minutes ahead means that Act_start equalling Now afterwards can only come from
    // the first step running again.
    h.clock().jumpTo(a.core.Now().addMinutes(2));
    a.core.g.ActStep = 2; // a blink under way

    RunToEnd(h.clock(), main_MouseDown(a, 350, 520)); // the lantern
    EXPECT_EQ(a.core.g.Light, 1);
    EXPECT_EQ(soundsNamed("cat"), 1) << "no sound on the restart";
    EXPECT_EQ(a.core.life.LampTouched, 0);
    EXPECT_EQ(a.stage.room.SavedActStep, 0);
    EXPECT_EQ(a.core.g.Act_start, a.core.Now()) << "the first step ran again";
    EXPECT_EQ(a.core.g.ActStep, 1) << "step 2 was handled: eyes open again";
    EXPECT_EQ(a.core.runner.interval(), 1000);
}

TEST_F(Pastimes, AtNightTheClearedAreaAndTheCushionOverItAreDarkenedOnce)
{
    a.core.g.Item_cnt[9] = 1;
    a.core.g.Daytime = 0;
    // At night the cleared area must hold the background darkened once, with the cushion item
    // drawn darkened at (658, 353), and main must show the same pixels as work.
    const QRect area(570, 294, 170, 120);
    ClearPastimeArea(a.stage, area, true);
    QImage cushion = a.stage.room.item[8].copy();
    darkenPixels(cushion, 0, 0, cushion.width(), cushion.height());
    EXPECT_EQ(a.stage.room.work.copy(658, 353, 65, 84), cushion);
    QImage bed = a.stage.room.back.copy(570, 294, 80, 50);
    darkenPixels(bed, 0, 0, bed.width(), bed.height());
    EXPECT_EQ(a.stage.room.work.copy(570, 294, 80, 50), bed);
    EXPECT_EQ(a.stage.room.main.copy(area), a.stage.room.work.copy(area));
}

} // namespace
