#pragma once

#include "balloon.h"
#include "closeup.h"
#include "room.h"
#include "state/atelier_core.h"

// What the drawing code works on: the pictures of the room, the close-up and
// the balloon, and the shared record they show.
class Stage {
public:
    explicit Stage(AtelierCore& core) : core(core) {}
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    AtelierCore& core;
    Room room;
    Closeup closeup;
    Balloon balloon;
};
