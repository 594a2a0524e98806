#pragma once

#include "state/activities.h"
#include "state/game_state.h"

// What Porun was doing, as the conversation tells it apart.

// Asleep in bed, napping, or at the dozing step of lying or lazing on the bed.
inline bool IsDozing(const GameState& g)
{
    return g.Act_no == SleepInBed || g.Act_no == NapOnBed
        || ((g.Act_no == LieOnBed || g.Act_no == LazeOnBed) && g.ActStep == 3);
}
inline bool IsBathing(const GameState& g) { return g.Act_no == Bath; }
inline bool IsReading(const GameState& g) { return ActIs(g.Act_no, Reading); }
