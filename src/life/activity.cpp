#include "activity.h"

#include "life/atelier.h"
#include "state/atelier_watcher.h"
#include "render/compositor.h"
#include "scene.h"
#include "talk/diary_writer.h"

Task<> act_timer_Tick(Atelier& a)
{
    GameState& g = a.core.g;
    LifeState& life = a.core.life;
    if (daysCrossed(g.Diary_date, a.core.Now()) >= 1)
        WriteDiary(a);
    const int runsBefore = life.HandlerRuns;
    if (ActIs(g.Act_no, WindowFollowsClock)) {
        co_await UpdateScene(a);
        if (g.Wopen == 1)
            DrawWindow(a.stage, 1, false);
    }
    // When day turned to night or back, the activity's repaint was this
    // tick's step; a second step now could belong to an activity that the
    // repaint already handed over to.
    if (life.HandlerRuns != runsBefore)
        co_return;
    const int act = g.Act_no;
    const ActivityEntry entry = ActivityFor(act);
    if (!entry.handler)
        co_return;
    // A step a redraw started (a lantern switched, say) still waits: this
    // tick's step would run beside it.
    if (life.StepsRunning > 0)
        co_return;
    if (a.core.watcher && g.ActStep == 0)
        a.core.watcher->activityStarted(act);
    ++life.HandlerRuns;
    ++life.StepsRunning;
    co_await entry.handler(a, entry.variant);
    --life.StepsRunning;
    // Handed on: to a walk, out of the door, or straight to another activity.
    const bool ended = a.core.runner.afterTalk() != Doing::Acting || (g.Act_no != act && g.ActStep == 0);
    if (a.core.watcher && ended)
        a.core.watcher->activityEnded(act);
}

Task<> ActRedraw(Atelier& a)
{
    // A step that waits (a page turned to its sound, say) goes on with the
    // room as it is now; a second step beside it would hand Porun on twice.
    if (a.core.life.StepsRunning > 0)
        co_return;
    a.core.g.ActStep = -a.core.g.ActStep;
    co_await act_timer_Tick(a);
}
