#pragma once

#include "platform/task.h"

class Atelier;

namespace activities {
// At the window (7): he opens the shutters when they are shut, looks out for
// a while and shuts them again, unless he is done before.
Task<> AtWindow(Atelier& a, int variant, bool redraw);
// Hangs a newly made seasonal item in the window (36, variant 0) or takes
// down the one of a past month (37, variant 1).
Task<> SeasonalItemAtWindow(Atelier& a, int takingDown, bool redraw);
} // namespace activities
