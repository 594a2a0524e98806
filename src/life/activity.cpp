#include "activity.h"

#include "life/atelier.h"
#include "state/atelier_watcher.h"
#include "render/compositor.h"
#include "scene.h"
#include "talk/diary_writer.h"

Task<> act_timer_Tick(Atelier& a)
{
    GameState& g = a.core.g;
    if (daysCrossed(g.Diary_date, a.core.Now()) >= 1)
        WriteDiary(a);
    if (ActIs(g.Act_no, WindowFollowsClock)) {
        UpdateScene(a.stage);
        if (g.Wopen == 1)
            DrawWindow(a.stage, 1, false);
    }
    const int act = g.Act_no;
    const ActivityEntry entry = ActivityFor(act);
    if (!entry.handler)
        co_return;
    if (a.core.watcher && g.ActStep == 0)
        a.core.watcher->activityStarted(act);
    // The first step draws the whole pose anyway.
    const bool redraw = a.core.runner.takeRedraw() && g.ActStep != 0;
    co_await entry.handler(a, entry.variant, redraw);
    // Handed on: to a walk, out of the door, or straight to another activity.
    const bool ended = a.core.runner.afterTalk() != Doing::Acting || (g.Act_no != act && g.ActStep == 0);
    if (a.core.watcher && ended)
        a.core.watcher->activityEnded(act);
}
