#include "lantern.h"

#include "activity.h"
#include "life/atelier.h"
#include "state/timing.h"
#include "choose_next_act.h"
#include "render/compositor.h"
#include "render/room_items.h"
#include "state/items.h"
#include "state/mood.h"
#include "walk.h"

namespace {

constexpr int kMinutesPerUnit = 11;

} // namespace

void LightTheLantern(Atelier& a)
{
    PlaySoundAsync(a, QStringLiteral("fire"));
    DrawRoomItem(a, item::Lantern, 1, 1);
    --a.g.Sozai_cnt[material::Nature];
    a.g.Light = 1;
    a.life.LanternTicks = 0;
    a.timers.Light_timer->start();
    RedrawRoom(a);
}

void PutOutTheLantern(Atelier& a)
{
    DrawRoomItem(a, item::Lantern, 0, 1);
    a.g.Light = 0;
    a.timers.Light_timer->stop();
    RedrawRoom(a);
}

Task<> Light_timer_Tick(Atelier& a)
{
    GameState& g = a.g;
    if (++a.life.LanternTicks < kMinutesPerUnit)
        co_return;
    a.life.LanternTicks = 0;
    if (g.Sozai_cnt[material::Nature] >= 2) {
        PlaySoundAsync(a, QStringLiteral("fire"));
        --g.Sozai_cnt[material::Nature];
        co_return;
    }
    PutOutTheLantern(a);
    if (g.Daytime == 0 && ActIs(g.Act_no, NeedsLight)) {
        LowerMood(g);
        ++g.LightOff_cnt;
    }
    if (a.runner.doing() == Doing::Acting)
        co_await ActRedraw(a);
}

Task<> activities::TendLantern(Atelier& a, int puttingOut)
{
    GameState& g = a.g;
    a.runner.stop();
    EraseSprite(a);
    DrawSprite(a, 6, 0, 0);
    co_await Pause(a, 5);
    if (puttingOut && g.Light == 1)
        PutOutTheLantern(a);
    else if (!puttingOut && g.Light == 0 && g.Sozai_cnt[material::Nature] > 0)
        LightTheLantern(a);
    DrawSprite(a, 6, 0, 0);
    co_await Pause(a, 5);
    co_await StepUpTimes(a, 3);
    ChooseNextAct(a);
}
