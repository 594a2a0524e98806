#pragma once

#include "platform/task.h"

#include <QImage>

class Atelier;

// The picture frame's content: any picture stretched to 70 x 70.
QImage FramedPicture(const QImage& found);

namespace activities {
// Hangs the picture found outside (waiting in close-up slot 8) in the
// picture frame and keeps it as pic.bmp in the program's folder (35).
Task<> HangPicture(Atelier& a, int variant, bool redraw);
} // namespace activities
