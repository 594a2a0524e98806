#pragma once

class Atelier;

namespace activities {
// Stands in for the activities whose own handlers are not in the program
// yet (alchemy, the meal and their errands): the
// activity ends at once, and the chain it belongs to with it, so that its
// cool-down starts and the next activity is chosen.
void UnbuiltActivity(Atelier& a, int variant);
} // namespace activities
