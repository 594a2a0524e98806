#pragma once

class Atelier;

namespace activities {
// Puts a newly made item in its place in the room (25).
void PlaceItem(Atelier& a, int variant);
} // namespace activities
