#pragma once

#include "platform/task.h"

class Atelier;

// The errands below the room, out of sight at (480, 890): a few seconds of
// handling things to be heard, then on to the next activity.
namespace activities {
// Fetching the materials for the alchemy (23, variant 0), putting them away
// after it (24, variant 1); new items are then carried to their places.
Task<> FetchOrStoreMaterials(Atelier& a, int storing, bool redraw);
// Cooking before the meal (26, variant 0), washing up after it (27, variant 1).
Task<> CookOrWashUp(Atelier& a, int washing, bool redraw);
} // namespace activities
