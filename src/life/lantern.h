#pragma once

#include "platform/task.h"

class Atelier;
class Stage;

// The lantern (item 7) lights the room at night. Lighting it takes one unit
// of material 1; while it burns, Light_timer takes another every eleven
// minutes, and it goes out when fewer than two units are left then.

// Lights the lantern with one unit of fuel; the room is composed anew.
void LightTheLantern(Stage& a);
// Puts the lantern out; the room is composed anew.
void PutOutTheLantern(Stage& a);

// The tick of Light_timer, once a minute while the lantern burns.
void Light_timer_Tick(Stage& a);

namespace activities {
// Lighting (30, variant 0) or putting out (31, variant 1) the lantern, done
// from (480, 610).
Task<> TendLantern(Atelier& a, int puttingOut, bool redraw);
} // namespace activities
