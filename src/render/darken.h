#pragma once

#include <QImage>

class Stage;

// The room is dark at night while the lantern is out.
bool RoomDark(const Stage& a);

// Night darkening of a rectangle of `work`: every colour byte b becomes
// b - 50, or 0 below 51. Does nothing unless the room is dark.
void DarkenRect(Stage& a, int x, int y, int w, int h);
// The inverse step used before a transparent sprite goes onto a dark area:
// b + 50, or 255 above 205. darken(lighten(darken(b))) == darken(b).
void LightenRect(Stage& a, int x, int y, int w, int h);

// The byte rules on any 32-bit surface, unconditionally.
void darkenPixels(QImage& image, int x, int y, int w, int h);
void lightenPixels(QImage& image, int x, int y, int w, int h);
