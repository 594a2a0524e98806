#pragma once

class Atelier;

namespace activities {
// Undressing (16, variant 0) before the sleep or the bath, and dressing
// (17, variant 1) after them, at (480, 610).
void UndressOrDress(Atelier& a, int dressing);
// The bath (18), out of view at (480, 890); then dressing.
void Bath(Atelier& a, int variant);
} // namespace activities
