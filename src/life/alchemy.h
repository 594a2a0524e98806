#pragma once

#include "platform/task.h"

class Atelier;

namespace activities {
// Alchemy at the work table (9): one or more compounds, or one item or the
// month's seasonal item, then the materials are put away (24).
Task<> Alchemy(Atelier& a, int variant, bool redraw);
} // namespace activities
