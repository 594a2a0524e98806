#pragma once

#include "platform/task.h"

class Atelier;

namespace activities {
// Puts a newly made item in its place in the room (25).
Task<> PlaceItem(Atelier& a, int variant, bool redraw);
} // namespace activities
