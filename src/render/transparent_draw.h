#pragma once

#include <QImage>

// Copies `picture` onto `target` at (x, y), leaving the target unchanged
// wherever the picture holds exactly KeyColor (RGB 255, 0, 128).
//  - width > 0 and height > 0: the picture is scaled to width x height;
//  - width == -(natural width): natural size, flipped left to right;
//  - otherwise: natural size.
// Clipped to the target. A null picture draws nothing.
void TransparentDraw(QImage& target, int x, int y, int width, int height, const QImage& picture);
