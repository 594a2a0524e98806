#pragma once

#include "outing_visits.h"
#include "render/stage.h"
#include "talk/talk_state.h"

// One running program as Porun's life and the conversation see it: the
// shared record, the stage it is drawn on, the state of a conversation and
// the visits of an outing. Each function takes the part it works on.
class Atelier {
public:
    Atelier(Platform& platform, const AtelierFolders& folders) : core(platform, folders), stage(core) {}
    Atelier(const Atelier&) = delete;
    Atelier& operator=(const Atelier&) = delete;
    // The sequences still waiting are cancelled, and the timers go, while
    // every part their steps work on is still there.
    ~Atelier()
    {
        core.sequences.clear();
        core.runner.uninstall();
        core.timers = MainTimers();
    }

    AtelierCore core;
    Stage stage;
    TalkState talk;
    OutingVisits outing;
};
