#pragma once

#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace porun::assets {

// The door in the left wall, drawn in room coordinates inside its rectangle.
// Open, the doorway shows dark wood where the view outside goes; the picture
// of the open door leaves doorView() in the key colour for the game to fill.
void drawDoor(QPainter& p, bool open);

// Where the open doorway shows the outside, in room coordinates.
QPainterPath doorView();

// The window's shutters, 94 × 76: closed (opaque) or open (key-coloured panes).
QImage paintShutters(bool open);

// The coat rack in the corner, 63 × 82 on the key colour, with or without the coat.
QImage paintCoatRack(bool withCoat);

// Porun's boots at the bedside, 46 × 50 on the key colour.
QImage paintBoots();

// His clothes lying on the floor, over the room behind them.
QImage paintClothesOnFloor(const QImage& roomPatch);

} // namespace porun::assets
