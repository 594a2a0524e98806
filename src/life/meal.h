#pragma once

#include "platform/task.h"

class Atelier;

namespace activities {
// The meal at the table (10), after cooking: a dish his skill and the food
// allow, eaten bite by bite; then the washing-up (27).
Task<> Meal(Atelier& a, int variant, bool redraw);
} // namespace activities
