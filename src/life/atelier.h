#pragma once

#include "outing_visits.h"
#include "render/stage.h"
#include "talk/talk_state.h"

// One running program as Porun's life and the conversation see it: the
// stage, the state of a conversation and the visits of an outing.
class Atelier : public Stage {
public:
    using Stage::Stage;
    // The sequences still waiting are cancelled, and the timers go, while
    // every part their steps work on is still there.
    ~Atelier()
    {
        sequences.clear();
        runner = LifeRunner();
        timers = MainTimers();
    }

    TalkState talk;
    OutingVisits outing;
};
