/*
 * Handles ending, saving and small mode. The end and the autosave both save through SaveGameState
 * and report through ReportSave, and small mode moves the room view inside the shrunken window,
 * kept up to date by the small timer.
 */
#include "main_window.h"

#include "life/atelier.h"
#include "state/activities.h"
#include "state/persistence.h"

#include <algorithm>

void cmd_End_Click(Atelier& a)
{
    a.core.runner.stop();
    Shutdown(a, Audience::User);
}

void Shutdown(Atelier& a, Audience audience)
{
    ReportSave(a, SaveGameState(a.core, 0), audience, [&a] { a.core.endProgram(); });
}

void Autosave(Atelier& a, Audience audience) { ReportSave(a, SaveGameState(a.core, 0), audience); }

void cmd_Small_Click(AtelierCore& a)
{
    const bool enter = a.g.Small_mode != 1;
    a.g.Small_mode = enter ? 1 : 0;
    a.screen().setSmallMode(enter);
    if (enter) {
        UpdateSmallView(a);
        a.timers.small_timer->start();
    } else {
        a.timers.small_timer->stop();
        a.screen().moveRoomView({0, 0});
    }
}

void UpdateSmallView(AtelierCore& a)
{
    QPoint place = a.screen().roomViewPosition();
    if (a.runner.doing() == Doing::Acting || a.g.Act_no == Meal) {
        const ActivityFacts& act = FactsOf(a.g.Act_no);
        if (act.fixedSmallView) // other activities leave the view where it is
            place = act.smallView;
    } else {
        const QPoint p = a.g.RoomPosition;
        // For example, Porun at (300, 400) gives x 120 - 300 = -180 and y 320 - 400 = -80; past y
        // 920, or for y above 575, the view stops at -255.
        place.setX(std::clamp(120 - p.x(), -500, 0));
        place.setY(p.y() <= 920 ? std::max(320 - p.y(), -255) : -255);
    }
    a.screen().moveRoomView(place);
}
