/*
 * Runs undressing, dressing and the bath as coroutines driven by the activity timer. Each hands
 * Porun on to the next through Act_no, ActStep and the walk destination in LifeState.
 * UndressForBath, set when sleep or the bath was chosen, decides the way both after undressing and
 * after dressing. The bath's end time fills its cool-down slot.
 */
#include "bath_and_dressing.h"

#include "activity.h"
#include "life/atelier.h"
#include "state/timing.h"
#include "choose_next_act.h"
#include "render/compositor.h"
#include "state/activities.h"
#include "walk.h"
#include "turn_to.h"

namespace {

constexpr int kBathLimitMinutes = 5;

// The bath's ending draw: 1/98 per tick for its first five minutes, then
// 77/98.
bool bathOver(AtelierCore& a)
{
    const int b = roundHalfEven(a.Rand() * 49);
    return minutesCrossed(a.g.Act_start, a.Now()) <= kBathLimitMinutes ? b == 0 : b < 39;
}

} // namespace

Task<> activities::UndressOrDress(Atelier& a, int dressing, bool)
{
    GameState& g = a.core.g;
    co_await TurnTo(a, dressing ? 9 : 6);
    LoadSprite(a.stage, 0, dressing ? QStringLiteral("sporun2_7") : QStringLiteral("sporun3_10"));
    DrawClothes(a.stage, !dressing, false);
    DrawSprite(a.stage, 0, 0, 0);
    co_await PlaySoundWait(a.core, QStringLiteral("shirt"));
    co_await Pause(a.core, 5);
    if (!dressing) {
        // UndressForBath set to 1 sends him to the bath; any other value sends him to bed to
        // sleep.
        const bool bath = a.core.life.UndressForBath == 1;
        a.core.life.Destination = bath ? roomplan::place::BackRooms : roomplan::place::Bed;
        g.Act_no = bath ? ActNumber::Bath : ActNumber::SleepInBed;
        LoadWalkSprites(a.stage);
    } else {
        g.Act_no = ActNumber::LieOnBed;
        LoadWalkSprites(a.stage);
        // After the bath he steps up and the next act is chosen at once. ChooseNextAct starts its
        // own walk, hence the return before StartWalk.
        if (a.core.life.UndressForBath == 1) {
            co_await StepUpTimes(a, 3);
            ChooseNextAct(a);
            co_return;
        }
        // After sleeping he walks to the bed for the bedside routine, starting at its step 0.
        a.core.life.Destination = roomplan::place::Bed;
        g.Act_no = ActNumber::BedsideRoutine;
        g.ActStep = 0;
    }
    StartWalk(a.core);
}

Task<> activities::Bath(Atelier& a, int, bool redraw)
{
    GameState& g = a.core.g;
    a.core.runner.stop();
    if (redraw && a.stage.room.ClothesOff == 1)
        DrawClothes(a.stage, true, true);
    // Step 0 stamps Act_start, from which bathOver counts its five minutes, and ticks again after
    // one second. Later ticks come every five seconds with a chance of a splash: b of 0 to 2 plays
    // one sound and 4 plays the other.
    if (g.ActStep == 0) {
        g.Act_start = a.core.Now();
        g.ActStep = 1;
        a.core.runner.act(1000);
    } else {
        const int b = roundHalfEven(a.core.Rand() * 9);
        if (b <= 2)
            co_await PlaySoundWait(a.core, QStringLiteral("bath1"));
        else if (b == 4)
            co_await PlaySoundWait(a.core, QStringLiteral("bath2"));
        a.core.runner.act(5000);
    }
    if (!bathOver(a.core))
        co_return;
    // The end time fills the bath's cool-down slot, which the choice of act checks so that no bath
    // or sleep starts within 59 minutes.
    g.Act_end[CoolDownSlot(ActNumber::Bath)] = a.core.Now();
    a.core.runner.stop();
    a.core.life.Destination = roomplan::place::Dressing;
    g.Act_no = ActNumber::Dress;
    g.ActStep = 0;
    StartWalk(a.core);
}
