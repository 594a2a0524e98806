#pragma once

class QImage;
class QPainter;
class QPoint;
class QPointF;
class QRect;

// The room is one picture of 780 x 600 room pixels, and the whole game works
// in room pixels. On a screen of high pixel density the window is shown at a
// whole number of screen pixels per room pixel, so that each room pixel is a
// sharp square: twice from a device pixel ratio of 1.5, three times from 2.5.
// Qt scales the window as a whole and hands clicks and drops to the widgets
// in room pixels with a fraction.

// Chooses how the window is scaled. Must run before the application object
// is made: the scale of ATELIER_SCALE when it names one, otherwise the
// screen's device pixel ratio rounded to a whole number (halves up).
void ChooseRoomScale();

// Paints `area` of `picture` at the same place of the painter's device, each
// pixel a square of the device's scale (nearest neighbour, never smoothed).
void DrawRoomPixels(QPainter& painter, const QRect& area, const QImage& picture);

// The pixel of a widget's own coordinates that holds a position reported by
// Qt. On a scaled window a press between two pixels' edges reports a
// fraction; the pixel is the one it falls in, never a rounded neighbour.
QPoint PixelUnder(const QPointF& position);
