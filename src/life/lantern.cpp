/*
 * Keeps the lantern's picture, Light, the tick count and Light_timer in step: lighting and putting
 * out change them together, and every eleventh tick of the timer burns one unit of material 1 or
 * puts the lantern out.
 */
#include "lantern.h"

#include "state/activities.h"
#include "life/atelier.h"
#include "state/timing.h"
#include "choose_next_act.h"
#include "render/compositor.h"
#include "render/room_items.h"
#include "state/items.h"
#include "state/mood.h"
#include "walk.h"
#include "turn_to.h"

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

void Light_timer_Tick(Stage& a)
{
    GameState& g = a.core.g;
    if (++a.core.life.LanternTicks < kMinutesPerUnit)
        return;
    a.core.life.LanternTicks = 0;
    // Burning on needs two units, so the timer never takes the last one: with 2 left, one is
    // burnt, and eleven ticks later the lantern goes out with 1 still there.
    if (g.Sozai_cnt[material::Nature] >= 2) {
        PlaySoundAsync(a.core, QStringLiteral("fire"));
        --g.Sozai_cnt[material::Nature];
        return;
    }
    PutOutTheLantern(a);
    if (g.Daytime == 0 && ActIs(g.Act_no, NeedsLight)) {
        LowerMood(g);
        ++g.LightOff_cnt;
    }
    a.core.runner.redrawNow();
}

Task<> activities::TendLantern(Atelier& a, int puttingOut, bool)
{
    GameState& g = a.core.g;
    co_await TurnTo(a, 6);
    // When the lantern already is as asked, or there is no fuel to light it, nothing changes, but
    // he still goes through the motions.
    if (puttingOut && g.Light == 1)
        PutOutTheLantern(a.stage);
    else if (!puttingOut && g.Light == 0 && g.Sozai_cnt[material::Nature] > 0)
        LightTheLantern(a.stage);
    DrawSprite(a.stage, 6, 0, 0);
    co_await Pause(a.core, 5);
    co_await StepUpTimes(a, 3);
    ChooseNextAct(a);
}
