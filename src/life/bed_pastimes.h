#pragma once

#include "platform/task.h"

class Atelier;

// The pastimes on and beside the bed, run by the activity timer while Act_no has
// their number. Each tick handles one step (ActStep); a negative step asks
// for the picture to be drawn again first.
namespace activities {
Task<> LieOnBed(Atelier& a, int variant, bool redraw);       // 1
Task<> NapOnBed(Atelier& a, int variant, bool redraw);       // 2
Task<> LazeOnBed(Atelier& a, int variant, bool redraw);      // 5
Task<> BedsidePastime(Atelier& a, int variant, bool redraw); // 6
Task<> SleepInBed(Atelier& a, int variant, bool redraw);     // 8
Task<> BedsideRoutine(Atelier& a, int variant, bool redraw); // 34
} // namespace activities
