#include "activity.h"

#include "app/atelier.h"
#include "render/compositor.h"
#include "scene.h"
#include "talk/diary_writer.h"

void act_timer_Tick(Atelier& a)
{
    if (daysCrossed(a.g.Diary_date, a.Now()) >= 1)
        WriteDiary(a);
    if (a.g.Act_no < 36) {
        if (!a.life.SceneBusy)
            UpdateScene(a);
        if (a.g.Wopen == 1)
            DrawWindow(a, 1, false);
    }
    const ActivityEntry entry = ActivityFor(a.g.Act_no);
    if (entry.handler)
        entry.handler(a, entry.variant);
}

void ActRedraw(Atelier& a)
{
    a.g.ActStep = -a.g.ActStep;
    act_timer_Tick(a);
}
