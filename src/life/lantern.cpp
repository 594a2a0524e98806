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

void LightTheLantern(Stage& a)
{
    PlaySoundAsync(a.core, QStringLiteral("fire"));
    DrawRoomItem(a, item::Lantern, 1, 1);
    --a.core.g.Sozai_cnt[material::Nature];
    a.core.g.Light = 1;
    a.core.life.LanternTicks = 0;
    a.core.timers.Light_timer->start();
    RedrawRoom(a);
}

void PutOutTheLantern(Stage& a)
{
    DrawRoomItem(a, item::Lantern, 0, 1);
    a.core.g.Light = 0;
    a.core.timers.Light_timer->stop();
    RedrawRoom(a);
}

Task<> Light_timer_Tick(Atelier& a)
{
    GameState& g = a.core.g;
    if (++a.core.life.LanternTicks < kMinutesPerUnit)
        co_return;
    a.core.life.LanternTicks = 0;
    if (g.Sozai_cnt[material::Nature] >= 2) {
        PlaySoundAsync(a.core, QStringLiteral("fire"));
        --g.Sozai_cnt[material::Nature];
        co_return;
    }
    PutOutTheLantern(a.stage);
    if (g.Daytime == 0 && ActIs(g.Act_no, NeedsLight)) {
        LowerMood(g);
        ++g.LightOff_cnt;
    }
    if (a.core.runner.doing() == Doing::Acting)
        co_await ActRedraw(a);
}

Task<> activities::TendLantern(Atelier& a, int puttingOut)
{
    GameState& g = a.core.g;
    a.core.runner.stop();
    EraseSprite(a.stage);
    DrawSprite(a.stage, 6, 0, 0);
    co_await Pause(a.core, 5);
    if (puttingOut && g.Light == 1)
        PutOutTheLantern(a.stage);
    else if (!puttingOut && g.Light == 0 && g.Sozai_cnt[material::Nature] > 0)
        LightTheLantern(a.stage);
    DrawSprite(a.stage, 6, 0, 0);
    co_await Pause(a.core, 5);
    co_await StepUpTimes(a, 3);
    ChooseNextAct(a);
}
