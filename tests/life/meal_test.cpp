/*
 * Runs the meal activities step by step. serve seats Porun at the table and repeats the meal's
 * first step until the wanted dish is drawn. eat then steps the meal, logging ActStep before each
 * tick and the most bites seen, until the activity is no longer Meal. The tests count step
 * transitions to find breaks and tea, follow the plate frames by colour, and check the chain Cook,
 * Meal, WashUp with its walks between the kitchen and the table.
 */
#include "life/activity.h"
#include "life/meal_rules.h"
#include "life/walk.h"

#include "life_fixture.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

constexpr QPoint kTable{320, 490};
constexpr QPoint kKitchen{480, 890};
constexpr QPoint kPlateMiddle{285, 526};

// The meal and the kitchen errands around it.
class Meals : public LifeTest {
protected:
    Meals()
    {
        a.core.g.Sound_use = 1;
        a.core.g.Food_cnt = 99;
        a.core.g.Porun_cook = 9;
    }

    // Sits Porun down to a meal until dish `dish` is served; the food taken
    // for the dishes drawn before it is given back.
    void serve(int dish)
    {
        a.core.g.RoomPosition = kTable;
        a.core.g.Act_no = Meal;
        a.core.life.MealDish = 0;
        // Each attempt resets ActStep to 0 so the first step draws again, and refills the food so
        // the cost of earlier draws never narrows the choice. The attempts stop after 500.
        for (int i = 0; i < 500 && a.core.life.MealDish != dish; ++i) {
            a.core.g.Food_cnt = 99;
            a.core.g.ActStep = 0;
            actTick();
        }
        ASSERT_EQ(a.core.life.MealDish, dish);
    }

    struct Course {
        std::vector<int> steps;   // the steps run after sitting down
        int mostBites = 0;
    };
    Course eat()
    {
        Course c;
        // The cap of 5000 ticks keeps a meal that never ends from hanging the test.
        for (int i = 0; i < 5000 && a.core.g.Act_no == Meal; ++i) {
            c.steps.push_back(a.core.g.ActStep);
            actTick();
            c.mostBites = std::max(c.mostBites, a.core.life.MealBite);
        }
        return c;
    }

    // Steps s followed at once by step t.
    static int transitions(const std::vector<int>& steps, int s, int t)
    {
        int n = 0;
        for (size_t i = 1; i < steps.size(); ++i)
            n += steps[i - 1] == s && steps[i] == t;
        return n;
    }


};

TEST_F(Meals, EachDishHasItsBitesAndOneBreakAfterTheSecondBiteUnlessItComesWithTea)
{
    struct Case {
        int dish;
        int bites;
        int breaks;
    };
    const Case cases[] = {
        {Sandwich, 3, 1}, {CurryRice, 3, 1}, {MeatSpaghetti, 3, 1}, {HoneyToast, 4, 1},
        {Ramen, 3, 1},    {Pizza, 4, 1},     {RaspberryTart, 4, 0},
    };
    for (const Case& c : cases) {
        serve(c.dish);
        const Course course = eat();
        EXPECT_EQ(course.mostBites, c.bites) << "dish " << c.dish;
        // A step 3 followed by step 12 is the break after the second bite, and the tart has none.
        EXPECT_EQ(transitions(course.steps, 3, 12), c.breaks) << "dish " << c.dish;
        // A step 8 followed by step 6 marks the tea, which only the tart has.
        EXPECT_EQ(transitions(course.steps, 8, 6), c.dish == RaspberryTart ? 1 : 0) << "the tea of the tart";
        EXPECT_EQ(course.steps.back(), 11);
        EXPECT_EQ(a.core.g.Act_no, WashUp);
        EXPECT_EQ(a.core.life.Destination, kKitchen);
        // The meal's end time is stamped with the current time once the washing up begins.
        EXPECT_EQ(a.core.g.Act_end[Meal], a.core.Now());
        // Stopping the runner keeps the walk to the kitchen from running into the next case.
        a.core.runner.stop();
    }
}

TEST_F(Meals, DangoAreThreeSkewersOfThreeBitesAndThePlateRunsThroughItsSevenFrames)
{
    // A plate strip with one plain colour per frame.
    QImage plate(70, 44 * 7, QImage::Format_RGB32);
    // Each frame gets red 3 plus its index, green 200 and blue 17, so the pixel in the middle of
    // the plate tells which frame is shown.
    for (int f = 0; f < 7; ++f)
        for (int y = 0; y < 44; ++y)
            for (int x = 0; x < 70; ++x)
                plate.setPixel(x, 44 * f + y, qRgb(3 + f, 200, 17));
    replacePicture("eat8_food", plate);

    std::vector<std::vector<int>> shown(2);
    for (auto& frames : shown) {
        serve(Dango);
        std::vector<int> steps;
        for (int i = 0; i < 5000 && a.core.g.Act_no == Meal; ++i) {
            steps.push_back(a.core.g.ActStep);
            actTick();
            const QRgb p = a.stage.room.main.pixel(kPlateMiddle);
            const int f = qRed(p) - 3;
            // A frame is recorded only when it changes, so its repeats over several ticks count
            // once.
            if (qGreen(p) == 200 && qBlue(p) == 17 && f >= 0 && f < 7 && (frames.empty() || frames.back() != f))
                frames.push_back(f);
        }
        // Step 20 runs once per skewer, three times in all.
        EXPECT_EQ(std::count(steps.begin(), steps.end(), 20), 3) << "three skewers";
        EXPECT_EQ(transitions(steps, 8, 20), 1) << "tea after the second skewer";
        EXPECT_EQ(transitions(steps, 3, 12), 0) << "no break";
        a.core.runner.stop();
    }
    // Both dango meals show all seven frames in order, so the plate starts again from frame 0 for
    // the second meal.
    EXPECT_EQ(shown[0], (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(shown[1], shown[0]);
}

TEST_F(Meals, CookingTakesFourSecondsOfKitchenSoundsThenTheMealWashingUpEndsInTheRoom)
{
    a.core.g.RoomPosition = kKitchen;
    a.core.g.Act_no = Cook;
    a.core.g.ActStep = 0;
    LoadWalkSprites(a.stage);
    a.core.runner.act(10);
    // The clock runs in 100 ms steps until a walk starts, at most 30 s.
    for (int i = 0; i < 300 && seen.walks.empty(); ++i)
        h.clock().runFor(100);
    ASSERT_EQ(seen.walks.size(), 1u);
    EXPECT_EQ(seen.walks[0].to, kTable);
    EXPECT_EQ(a.core.g.Act_no, Meal);
    const int cooking = soundsNamed("water1") + soundsNamed("chop1") + soundsNamed("chop2") + soundsNamed("coffee");
    // Exactly four sounds are started while cooking, all of them kitchen sounds.
    EXPECT_EQ(cooking, 4);
    EXPECT_EQ(int(h.vp().sound.started.size()), 4);

    h.clock().finishTicks();
    a.core.runner.stop();
    seen.walks.clear();
    a.core.g.RoomPosition = kKitchen;
    a.core.g.Act_no = WashUp;
    a.core.g.ActStep = 0;
    a.core.runner.act(1000);
    for (int i = 0; i < 300 && seen.walks.empty(); ++i)
        h.clock().runFor(100);
    ASSERT_EQ(seen.walks.size(), 1u);
    // The washing up ends with a walk that starts from 480,490 in the room.
    EXPECT_EQ(seen.walks[0].from, QPoint(480, 490));
    EXPECT_LE(soundsNamed("bath2"), 4);
    // Besides the four cooking sounds, only bath2 is played while washing up, at most four times.
    EXPECT_EQ(int(h.vp().sound.started.size()), 4 + soundsNamed("bath2"));
}

TEST_F(Meals, CookingLeadsToTheMealAndTheMealToTheWashingUpBeforeTheNextChoice)
{
    // At skill 1 only the sandwich can be drawn, so 50 food goes to 45 and the diary line holds
    // the sandwich.
    a.core.g.Porun_cook = 1;
    a.core.g.Food_cnt = 50;
    a.core.g.RoomPosition = {480, 490};
    a.core.life.Destination = kKitchen;
    a.core.g.Act_no = Cook;
    a.core.g.ActStep = 0;
    LoadWalkSprites(a.stage);
    // The first walk goes to the kitchen. The next ones go to the table, back to the kitchen, and
    // from 480,490 on into the room.
    StartWalk(a.core);
    for (int i = 0; i < 3600 && seen.walks.size() < 4; ++i)
        h.clock().runFor(1000);
    ASSERT_GE(seen.walks.size(), 4u);
    const std::vector<int> chain(seen.started.begin(), seen.started.begin() + 3);
    EXPECT_EQ(chain, (std::vector<int>{Cook, Meal, WashUp}));
    EXPECT_EQ(seen.walks[1].to, kTable);
    EXPECT_EQ(seen.walks[2].from, kTable);
    EXPECT_EQ(seen.walks[2].to, kKitchen);
    EXPECT_EQ(seen.walks[3].from, QPoint(480, 490));
    EXPECT_EQ(a.core.g.Food_cnt, 45) << "a sandwich";
    EXPECT_EQ(a.core.g.Diary_line[1], QStringLiteral("サンドイッチ、"));
}

} // namespace
