#pragma once

#include <QString>

class Atelier;

// Porun says one line in the balloon: EyeFace and MouthFace are set (they
// keep their values afterwards), the eyes show `eyeFrame` and the blush is
// on while the line is typed, then the eyes rest again and the blush goes.
void SayLine(Atelier& a, int eyeFace, int mouthFace, int eyeFrame, const QString& line, int mode, bool blush = false);
