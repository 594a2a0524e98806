/*
 * Moves Porun over the room's 40-pixel grid toward LifeState's Destination, one step per
 * walk-timer tick. move_timer_Tick calls WalkStep, which asks CellExits for the allowed exits,
 * lets chooseDirection pick one against LastDir, and draws the step through the Step functions as
 * two half-step frames. StartWalk clears LastDir and starts the walk timer; on arrival the tick
 * switches the runner to the activity.
 */
#include "walk.h"

#include "life/atelier.h"
#include "state/atelier_watcher.h"
#include "state/timing.h"
#include "render/compositor.h"
#include "scene.h"
#include "state/activities.h"

#include <bit>

int CellExits(int x, int y)
{
    const bool row410or450 = y == 410 || y == 450;
    switch (x) {
    case 80:
        if (y == 490) return DirDown | DirRight;
        if (y == 530 || y == 570) return DirUp | DirDown | DirRight;
        if (y == 610 || y == 650) return DirUp | DirDown;
        if (y == 690) return DirUp;
        return 0;
    case 120:
        if (y == 370) return DirDown | DirRight;
        if (row410or450) return DirUp | DirDown | DirRight;
        if (y == 490) return DirUp | DirDown | DirLeft | DirRight;
        if (y == 530) return DirUp | DirDown | DirLeft;
        if (y == 570) return DirUp | DirLeft;
        return 0;
    case 440:
        if (y == 370) return DirDown | DirLeft;
        if (row410or450) return DirUp | DirDown | DirRight;
        if (y == 490) return DirUp | DirLeft | DirRight;
        return 0;
    case 480:
        if (y == 330) return DirDown;
        // Column 480 runs down from 330 to 890 in 40-pixel rows, and rows 370 to 490 also open to
        // the left, so (480, 410) gives Up, Down and Left.
        if (y >= 370 && y <= 490 && (y - 370) % 40 == 0) return DirUp | DirDown | DirLeft;
        if (y >= 530 && y <= 850 && (y - 530) % 40 == 0) return DirUp | DirDown;
        if (y == 890) return DirUp;
        return 0;
    default:
        // Columns 160 to 400 at multiples of 40 share one pattern, so (200, 450) gives Up, Down
        // and Right.
        if (x < 160 || x > 400 || x % 40 != 0)
            return 0;
        if (y == 370) return DirDown | DirLeft | DirRight;
        if (row410or450) return DirUp | DirDown | DirRight;
        if (y == 490) return DirUp | DirLeft | DirRight;
        return 0;
    }
}

namespace {

// The way WalkStep picks: horizontal distance first, never the reverse of
// the last step while another exit is left.
int chooseDirection(QPoint at, QPoint to, int lastDir, int exits)
{
    const auto reverses = [lastDir](int dir) {
        return (dir == DirLeft && lastDir == DirRight) || (dir == DirRight && lastDir == DirLeft)
               || (dir == DirUp && lastDir == DirDown) || (dir == DirDown && lastDir == DirUp);
    };
    for (;;) {
        // A single exit is taken even when it reverses the last step, so a dead end can still be
        // left.
        if (std::popcount(unsigned(exits)) == 1)
            return exits;
        int wanted = 0;
        if (at.x() > to.x() && (exits & DirLeft))
            wanted = DirLeft;
        else if (at.x() < to.x() && (exits & DirRight))
            wanted = DirRight;
        else if (at.y() > to.y() && (exits & DirUp))
            wanted = DirUp;
        else if (at.y() < to.y() && (exits & DirDown))
            wanted = DirDown;
        if (wanted == 0)
            break;
        if (!reverses(wanted))
            return wanted;
        // A wanted move that would reverse the last step is dropped, and the next preference is
        // tried.
        exits &= ~wanted;
    }
    // When no exit closes the distance he moves sideways, keeping left if the last step was left
    // and going right otherwise; 0 means no step this tick.
    const int first = lastDir == DirLeft ? DirLeft : DirRight;
    const int second = first == DirLeft ? DirRight : DirLeft;
    if (exits & first)
        return first;
    if (exits & second)
        return second;
    return 0;
}

// In the night clothes on the way to dressing or the bath the sideways
// frames are drawn as they are: 6 to 8 face right, 9 to 11 face left.
bool nightSideways(const Atelier& a) { return ActIs(a.core.g.Act_no, NightSideways); }

Task<> halfSteps(Stage& a, int direction, int& flag, int firstA, int firstB, int second, QPoint half)
{
    // The watcher gets the position the step starts from.
    if (a.core.watcher)
        a.core.watcher->stepped(a.core.g.RoomPosition, direction);
    // The flag picks the first frame and flips after each step, so two steps the same way start on
    // different frames.
    DrawSprite(a, flag == 0 ? firstA : firstB, half.x(), half.y());
    co_await Pause(a.core, 1);
    DrawSprite(a, second, half.x(), half.y());
    co_await Pause(a.core, 1);
    flag = flag == 0 ? 1 : 0;
}

Task<> takeStep(Atelier& a, int direction)
{
    switch (direction) {
    case DirUp: co_await StepUp(a); break;
    case DirDown: co_await StepDown(a); break;
    case DirLeft: co_await StepLeft(a); break;
    case DirRight: co_await StepRight(a); break;
    default: break;
    }
}

} // namespace

Task<bool> WalkStep(Atelier& a)
{
    const QPoint at = a.core.g.RoomPosition;
    const QPoint to = a.core.life.Destination;
    if (at == to)
        co_return true;
    const int direction = chooseDirection(at, to, a.core.life.LastDir, CellExits(at.x(), at.y()));
    if (direction != 0) {
        a.core.life.LastDir = direction;
        co_await takeStep(a, direction);
    }
    co_return a.core.g.RoomPosition == a.core.life.Destination;
}

Task<> StepUp(Atelier& a) { return halfSteps(a.stage, DirUp, a.core.life.StepUpFlag, 5, 4, 3, {0, -20}); }

Task<> StepDown(Atelier& a) { return halfSteps(a.stage, DirDown, a.core.life.StepDownFlag, 2, 1, 0, {0, 20}); }

Task<> StepLeft(Atelier& a)
{
    if (nightSideways(a))
        co_await halfSteps(a.stage, DirLeft, a.core.life.StepLeftFlag, 11, 10, 9, {-20, 0});
    else
        co_await halfSteps(a.stage, DirLeft, a.core.life.StepLeftFlag, 8, 7, 6, {-20, 0});
}

Task<> StepRight(Atelier& a)
{
    if (nightSideways(a))
        co_await halfSteps(a.stage, DirRight, a.core.life.StepRightFlag, 8, 7, 6, {20, 0});
    else
        co_await halfSteps(a.stage, DirRight, a.core.life.StepRightFlag, -8, -7, -6, {20, 0});
}

Task<> StepUpTimes(Atelier& a, int n)
{
    for (int i = 0; i < n; ++i) {
        co_await StepUp(a);
        // This adds one more pause after the two inside StepUp.
        co_await Pause(a.core, 1);
    }
}

void StartWalk(AtelierCore& a)
{
    // LastDir is cleared so the first step of a new walk is never barred as a reversal.
    a.life.LastDir = 0;
    if (a.watcher)
        a.watcher->walkStarted(a.g.RoomPosition, a.life.Destination);
    a.runner.walk(10);
}

Task<> move_timer_Tick(Atelier& a)
{
    GameState& g = a.core.g;
    // With the window open, the view is updated and redrawn on each tick, so the scene follows the
    // clock during the walk.
    if (g.Wopen == 1) {
        UpdateScene(a.stage);
        DrawWindow(a.stage, 1, false);
    }
    if (a.stage.room.ClothesOff == 1)
        DrawClothes(a.stage, true, true);
    // The runner stays stopped while the step runs, and the branch below restarts it for either
    // the activity or the walk.
    a.core.runner.stop();
    if (co_await WalkStep(a)) {
        // On arrival, the Call command follows whether the activity is callable, and the activity
        // timer starts.
        a.core.screen().setCommandEnabled(Command::Call, ActIs(g.Act_no, Callable));
        a.core.runner.act(10);
    } else {
        a.core.runner.walk(100);
    }
}
