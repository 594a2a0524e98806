#include "lantern.h"

#include "activity.h"
#include "life/atelier.h"
#include "state/timing.h"
#include "choose_next_act.h"
#include "render/compositor.h"
#include "render/room_items.h"
#include "walk.h"

namespace {

constexpr int kMinutesPerUnit = 11;

bool readingWorkingOrEating(int act)
{
    return act == ReadBookA || act == ReadBookB || act == Alchemy || act == Meal;
}

} // namespace

void LightTheLantern(Atelier& a)
{
    PlaySoundAsync(a, QStringLiteral("fire"));
    DrawRoomItem(a, 7, 1, 1);
    --a.g.Sozai_cnt[1];
    a.g.Light = 1;
    a.life.LanternTicks = 0;
    a.timers.Light_timer->start();
    RedrawRoom(a);
}

void PutOutTheLantern(Atelier& a)
{
    DrawRoomItem(a, 7, 0, 1);
    a.g.Light = 0;
    a.timers.Light_timer->stop();
    RedrawRoom(a);
}

void Light_timer_Tick(Atelier& a)
{
    GameState& g = a.g;
    if (++a.life.LanternTicks < kMinutesPerUnit)
        return;
    a.life.LanternTicks = 0;
    if (g.Sozai_cnt[1] >= 2) {
        PlaySoundAsync(a, QStringLiteral("fire"));
        --g.Sozai_cnt[1];
        return;
    }
    PutOutTheLantern(a);
    if (g.Daytime == 0 && readingWorkingOrEating(g.Act_no)) {
        if (g.Porun_temp > 0)
            --g.Porun_temp;
        ++g.LightOff_cnt;
    }
    if (a.timers.act_timer->isEnabled())
        ActRedraw(a);
}

void activities::TendLantern(Atelier& a, int puttingOut)
{
    GameState& g = a.g;
    a.timers.act_timer->stop();
    EraseSprite(a);
    DrawSprite(a, 6, 0, 0);
    Pause(a, 5);
    if (puttingOut && g.Light == 1)
        PutOutTheLantern(a);
    else if (!puttingOut && g.Light == 0 && g.Sozai_cnt[1] > 0)
        LightTheLantern(a);
    DrawSprite(a, 6, 0, 0);
    Pause(a, 5);
    StepUpTimes(a, 3);
    ChooseNextAct(a);
}
