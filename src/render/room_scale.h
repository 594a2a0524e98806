#pragma once

class QImage;
class QPainter;
class QPoint;
class QRect;
class QSinglePointEvent;
class QWidget;

// The room is one picture of 780 x 600 room pixels, and the whole game works
// in room pixels. On a screen of high pixel density the window is shown at a
// whole number of screen pixels per room pixel, so that each room pixel is a
// sharp square: twice from a device pixel ratio of 1.5, three times from 2.5.
// Qt scales the window as a whole and hands clicks and drops to the widgets
// in room pixels.

// Chooses how the window is scaled. Must run before the application object
// is made: the scale of ATELIER_SCALE when it names one, otherwise the
// screen's device pixel ratio rounded to a whole number (halves up).
void ChooseRoomScale();

// Paints `area` of `picture` at the same place of the painter's device, each
// pixel a square of the device's scale (nearest neighbour, never smoothed).
// A picture not made yet (the window comes up before the room is drawn)
// paints black.
void DrawRoomPixels(QPainter& painter, const QRect& area, const QImage& picture);

// The pixel of the widget's own coordinates that a press falls in. On a
// scaled window a screen pixel lies within a room pixel at a fraction of
// it; Qt rounds the widget's position of a press to the nearest whole
// pixel, which may be the neighbour, so the pixel is found from the press's
// place in the window, which keeps the fraction.
QPoint PixelUnder(const QWidget& widget, const QSinglePointEvent& press);
