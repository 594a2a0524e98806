#pragma once

#include "lines.h"

class Atelier;

// Porun says one line in the balloon: EyeFace and MouthFace are set (they
// keep their values afterwards), the eyes show the line's frame and the blush
// is on while the line is typed, then the eyes rest again and the blush goes.
// `mode` is ShowMsg's.
void SayLine(Atelier& a, const Line& line, int mode);
