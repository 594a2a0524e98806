#include "life/walk.h"

#include "app/form1.h"
#include "life_fixture.h"
#include "support/run_to_end.h"

#include <gtest/gtest.h>

namespace {

class Walking : public LifeTest {
protected:
    // Walks from `from` towards `to` by WalkStep alone and gives the points
    // reached after each step; stops after `limit` steps.
    std::vector<QPoint> walk(QPoint from, QPoint to, size_t limit = 40)
    {
        a.core.g.RoomPosition = from;
        a.core.life.Destination = to;
        a.core.life.LastDir = 0;
        std::vector<QPoint> path;
        bool arrived = false;
        while (!arrived && path.size() < limit) {
            arrived = RunToEnd(h.clock(), WalkStep(a));
            path.push_back(a.core.g.RoomPosition);
        }
        return path;
    }

    // The sprite widths seen while `steps` pauses, each once until it changes:
    // slot k of the walking set is 10 + k pixels wide, so the widths name the
    // frames drawn. Each frame shows for one pause of 100 ms.
    std::vector<int> framesOf(const std::function<void()>& steps)
    {
        for (int k = 0; k < 12; ++k)
            a.stage.room.src[size_t(k)] = patterned(10 + k, 60, k);
        std::vector<int> frames;
        std::vector<std::int64_t> shownAt;
        auto probe = h.clock().createTimer([&] {
            const int frame = a.stage.room.SpriteRect.width() - 10;
            if (frames.empty() || frames.back() != frame) {
                frames.push_back(frame);
                shownAt.push_back(h.clock().preciseNow().milliseconds());
            }
        });
        probe->setInterval(1);
        probe->start();
        steps();
        // The first frame is drawn before the probe's first tick.
        for (size_t i = 2; i < shownAt.size(); ++i)
            EXPECT_EQ(shownAt[i] - shownAt[i - 1], 100) << "frame " << i;
        return frames;
    }
};

bool isOneAllowedStep(QPoint from, QPoint to)
{
    const QPoint d = to - from;
    const int dir = d == QPoint(0, -40) ? DirUp : d == QPoint(0, 40) ? DirDown : d == QPoint(-40, 0) ? DirLeft
                  : d == QPoint(40, 0)  ? DirRight : 0;
    return dir != 0 && (CellExits(from.x(), from.y()) & dir);
}

TEST_F(Walking, WalksFollowTheGridRules)
{
    struct Case {
        QPoint from, to;
        size_t steps;
        std::vector<QPoint> passes;
    };
    const Case cases[] = {
        // Left is not allowed at (440, 410): up first, then along row 370.
        {{480, 410}, {160, 370}, 9, {{440, 410}, {440, 370}, {400, 370}}},
        {{160, 370}, {480, 410}, 9, {{440, 370}, {440, 410}}},
        // Right along row 490, then down the column to the kitchen.
        {{120, 490}, {480, 890}, 19, {{480, 490}, {480, 530}}},
        {{480, 890}, {320, 490}, 14, {{480, 490}, {440, 490}}},
        {{80, 650}, {80, 490}, 4, {{80, 530}}},
    };
    for (const Case& c : cases) {
        const std::vector<QPoint> path = walk(c.from, c.to);
        EXPECT_EQ(path.size(), c.steps) << c.from.x() << "," << c.from.y();
        EXPECT_EQ(path.back(), c.to);
        for (const QPoint& p : c.passes)
            EXPECT_NE(std::find(path.begin(), path.end(), p), path.end()) << p.x() << "," << p.y();
    }
}

TEST_F(Walking, EveryWalkOfPorunsDayArrivesByAllowedSteps)
{
    struct Walk {
        QPoint from, to;
    };
    // The fixed legs of the chains: dressing, bath, sleep, the coat rack.
    std::vector<Walk> walks = {{{480, 610}, {480, 410}}, {{480, 610}, {480, 890}}, {{480, 890}, {480, 610}},
                               {{480, 410}, {480, 610}}, {{80, 650}, {80, 490}},   {{80, 490}, {80, 650}}};
    // The choice sends him from where activities leave him (the bed, the
    // tables, the shelf, the spot after coming home or climbing up from the
    // rooms below, the start-up spot) to the place of any activity.
    std::vector<QPoint> choosingAt = {{480, 410}, {320, 490}, {120, 490}, {480, 490}, {320, 450}, {480, 370}};
    std::vector<QPoint> places = {{480, 410}, {320, 490}, {80, 650}, {480, 610}, {480, 890}, {480, 370}};
    for (int x = 160; x <= 440; x += 40) {
        choosingAt.push_back({x, 370});
        places.push_back({x, 370});
    }
    for (const QPoint& from : choosingAt)
        for (const QPoint& to : places)
            if (from != to)
                walks.push_back({from, to});
    for (const Walk& w : walks) {
        const std::vector<QPoint> path = walk(w.from, w.to);
        const auto text = [](QPoint p) { return std::to_string(p.x()) + "," + std::to_string(p.y()); };
        ASSERT_EQ(path.back(), w.to) << "from " << text(w.from) << " to " << text(w.to);
        QPoint at = w.from;
        for (const QPoint& next : path) {
            ASSERT_TRUE(isOneAllowedStep(at, next)) << text(at) << " -> " << text(next);
            at = next;
        }
    }
}

TEST_F(Walking, NoReversalWhileAnotherExitIsLeft)
{
    // At (440, 370) after a step right, heading left: left would reverse,
    // so the single remaining exit, down, is taken.
    a.core.g.RoomPosition = {440, 370};
    a.core.life.Destination = {160, 370};
    a.core.life.LastDir = DirRight;
    EXPECT_FALSE(RunToEnd(h.clock(), WalkStep(a)));
    EXPECT_EQ(a.core.g.RoomPosition, QPoint(440, 410));
    EXPECT_EQ(a.core.life.LastDir, DirDown);
}

TEST_F(Walking, StandingOnTheDestinationArrivesWithoutAStep)
{
    a.core.g.RoomPosition = {480, 410};
    a.core.life.Destination = {480, 410};
    EXPECT_TRUE(RunToEnd(h.clock(), WalkStep(a)));
    EXPECT_TRUE(seen.steps.empty());
    EXPECT_EQ(a.core.g.RoomPosition, QPoint(480, 410));
}

TEST_F(Walking, StepsAlternateTheirWalkingFrames)
{
    struct Case {
        const char* what;
        int act;
        Task<> (*step)(Atelier&);
        std::vector<int> frames;
    };
    const Case cases[] = {
        {"up", 1, StepUp, {5, 3, 4, 3, 5, 3}},
        {"down", 1, StepDown, {2, 0, 1, 0, 2, 0}},
        {"left", 1, StepLeft, {8, 6, 7, 6, 8, 6}},
        {"right, mirrored", 1, StepRight, {8, 6, 7, 6, 8, 6}},
        {"left in night clothes", 17, StepLeft, {11, 9, 10, 9, 11, 9}},
        {"right in night clothes", 17, StepRight, {8, 6, 7, 6, 8, 6}},
    };
    for (const Case& c : cases) {
        a.core.g.Act_no = c.act;
        a.core.g.RoomPosition = {280, 450};
        a.core.life.StepUpFlag = a.core.life.StepDownFlag = a.core.life.StepLeftFlag = a.core.life.StepRightFlag = 0;
        const std::vector<int> frames = framesOf([&] {
            for (int i = 0; i < 3; ++i)
                RunToEnd(h.clock(), c.step(a));
        });
        EXPECT_EQ(frames, c.frames) << c.what;
    }
}

TEST_F(Walking, StepRightDrawsTheLeftFacingFramesMirrored)
{
    a.stage.room.src[8] = patterned(30, 60, 8);
    a.stage.room.src[6] = patterned(30, 60, 6);
    a.core.g.Act_no = 1;
    a.core.g.RoomPosition = {280, 450};
    RunToEnd(h.clock(), StepRight(a));
    const QImage drawn = a.stage.room.work.copy(a.stage.room.SpriteRect);
    EXPECT_EQ(drawn, a.stage.room.src[6].mirrored(true, false));
    EXPECT_EQ(a.core.g.RoomPosition, QPoint(320, 450));
}

TEST_F(Walking, ArrivalStartsTheActivityAndOffersTheCallWhereAllowed)
{
    struct Case {
        int act;
        bool callable;
    };
    for (const Case& c : {Case{5, true}, Case{8, true}, Case{18, true}, Case{9, false}, Case{14, false}}) {
        a.core.g.Act_no = c.act;
        a.core.g.RoomPosition = {480, 450};
        a.core.life.Destination = {480, 410};
        StartWalk(a.core);
        h.clock().runFor(10);
        h.clock().finishTicks();
        EXPECT_EQ(a.core.g.RoomPosition, QPoint(480, 410));
        EXPECT_EQ(h.form().cmd_call->isEnabled(), c.callable) << c.act;
        EXPECT_EQ(a.core.runner.doing(), Doing::Acting);
        EXPECT_EQ(a.core.runner.interval(), 10);
        a.core.runner.stop();
    }
}

TEST_F(Walking, AWalkTakesAStepPerTickUntilItArrives)
{
    a.core.g.Act_no = 5;
    a.core.g.RoomPosition = {480, 610};
    a.core.life.Destination = {480, 410};
    StartWalk(a.core);
    ASSERT_EQ(seen.walks.size(), 1u);
    EXPECT_EQ(seen.walks[0].from, QPoint(480, 610));
    h.clock().runFor(10);
    h.clock().finishTicks(); // the first step, of two pauses
    EXPECT_EQ(a.core.g.RoomPosition, QPoint(480, 570));
    EXPECT_EQ(a.core.runner.doing(), Doing::Walking);
    EXPECT_EQ(a.core.runner.interval(), 100);
    // Four more steps of two pauses of 100 ms and a tick of 100 ms each.
    h.clock().runFor(4 * 300);
    EXPECT_EQ(a.core.g.RoomPosition, QPoint(480, 410));
    EXPECT_EQ(a.core.runner.doing(), Doing::Acting);
}

} // namespace
