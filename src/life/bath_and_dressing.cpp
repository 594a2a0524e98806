#include "bath_and_dressing.h"

#include "activity.h"
#include "life/atelier.h"
#include "state/timing.h"
#include "choose_next_act.h"
#include "render/compositor.h"
#include "state/activities.h"
#include "walk.h"

namespace {

constexpr int kBathLimitMinutes = 5;

// The bath's ending draw: 1/98 per tick for its first five minutes, then
// 77/98.
bool bathOver(Atelier& a)
{
    const int b = roundHalfEven(a.Rand() * 49);
    return minutesCrossed(a.g.Act_start, a.Now()) <= kBathLimitMinutes ? b == 0 : b < 39;
}

} // namespace

Task<> activities::UndressOrDress(Atelier& a, int dressing)
{
    GameState& g = a.g;
    a.runner.stop();
    EraseSprite(a);
    DrawSprite(a, dressing ? 9 : 6, 0, 0);
    co_await Pause(a, 5);
    LoadSprite(a, 0, dressing ? QStringLiteral("sporun2_7") : QStringLiteral("sporun3_10"));
    DrawClothes(a, !dressing, false);
    DrawSprite(a, 0, 0, 0);
    co_await PlaySoundWait(a, QStringLiteral("shirt"));
    co_await Pause(a, 5);
    if (!dressing) {
        const bool bath = a.life.UndressForBath == 1;
        a.life.Destination = bath ? roomplan::place::BackRooms : roomplan::place::Bed;
        g.Act_no = bath ? ActNumber::Bath : ActNumber::SleepInBed;
        LoadWalkSprites(a);
    } else {
        g.Act_no = ActNumber::LieOnBed;
        LoadWalkSprites(a);
        if (a.life.UndressForBath == 1) {
            co_await StepUpTimes(a, 3);
            ChooseNextAct(a);
            co_return;
        }
        a.life.Destination = roomplan::place::Bed;
        g.Act_no = ActNumber::BedsideRoutine;
        g.ActStep = 0;
    }
    StartWalk(a);
}

Task<> activities::Bath(Atelier& a, int)
{
    GameState& g = a.g;
    a.runner.stop();
    if (g.ActStep < 0) {
        if (a.room.ClothesOff == 1)
            DrawClothes(a, true, true);
        g.ActStep = -g.ActStep;
    }
    if (g.ActStep == 0) {
        g.Act_start = a.Now();
        g.ActStep = 1;
        a.runner.act(1000);
    } else {
        const int b = roundHalfEven(a.Rand() * 9);
        if (b <= 2)
            co_await PlaySoundWait(a, QStringLiteral("bath1"));
        else if (b == 4)
            co_await PlaySoundWait(a, QStringLiteral("bath2"));
        a.runner.act(5000);
    }
    if (!bathOver(a))
        co_return;
    g.Act_end[CoolDownSlot(ActNumber::Bath)] = a.Now();
    a.runner.stop();
    a.life.Destination = roomplan::place::Dressing;
    g.Act_no = ActNumber::Dress;
    g.ActStep = 0;
    StartWalk(a);
}
