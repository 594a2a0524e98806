#pragma once

#include "balloon.h"
#include "closeup.h"
#include "item_animation.h"
#include "room.h"
#include "state/atelier_core.h"

// What the drawing code works on: the shared record and the pictures of the
// room, the item animation, the close-up and the balloon.
class Stage : public AtelierCore {
public:
    using AtelierCore::AtelierCore;

    Room room;
    ItemAnimation itemAnimation;
    Closeup closeup;
    Balloon balloon;
};
