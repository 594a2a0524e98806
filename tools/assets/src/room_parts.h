#pragma once

#include <QImage>
#include <QPainter>

namespace porun::assets {

// The door in the left wall, drawn in room coordinates inside its rectangle.
void drawDoor(QPainter& p, bool open);

// The window's shutters, 94 × 76: closed (opaque) or open (key-coloured panes).
QImage paintShutters(bool open);

// The coat rack in the corner, 63 × 82 on the key colour, with or without the coat.
QImage paintCoatRack(bool withCoat);

// Porun's boots at the bedside, 46 × 50 on the key colour.
QImage paintBoots();

// His clothes lying on the floor, over the room behind them.
QImage paintClothesOnFloor(const QImage& roomPatch);

} // namespace porun::assets
