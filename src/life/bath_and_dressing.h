#pragma once

#include "platform/task.h"

class Atelier;

namespace activities {
// Undressing (16, variant 0) before the sleep or the bath, and dressing
// (17, variant 1) after them, at (480, 610).
Task<> UndressOrDress(Atelier& a, int dressing, bool redraw);
// The bath (18), out of view at (480, 890); then dressing.
Task<> Bath(Atelier& a, int variant, bool redraw);
} // namespace activities
