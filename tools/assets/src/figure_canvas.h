#pragma once

#include "chibi.h"

#include <QImage>

namespace porun::assets {

// Porun standing in a sprite of the given size, feet at its bottom centre,
// on the key colour. `mirror` turns him to face the other way.
QImage chibiSprite(const ChibiPose& pose, QSize size, bool mirror = false, const PropPainter& props = {},
                   double scale = 1.0);

// Porun drawn over a copy of the room behind a picture's rectangle: `feet`
// is where his feet stand, in room coordinates.
void drawChibiInRoom(QPainter& roomPainter, const ChibiPose& pose, QPointF feet, double scale = 1.0,
                     bool mirror = false, const PropPainter& props = {}, double rotation = 0);

// Porun placed by the centre of his head (room coordinates), turned by
// `rotation` degrees about it: for lying and leaning poses.
void drawChibiByHead(QPainter& p, const ChibiPose& pose, QPointF head, double scale, bool mirror = false,
                     double rotation = 0, const PropPainter& props = {});

} // namespace porun::assets
