#pragma once

#include "studio.h"

#include <QImage>
#include <QPainter>
#include <QRect>

#include <functional>

// Activity pictures are the room behind their rectangle with Porun drawn
// over it, painted in room coordinates; smaller frames are cut from such
// pictures, so every part lines up with the whole.
namespace porun::assets {

using RoomDrawing = std::function<void(QPainter&)>;

// The room behind `area` with `draw` painted over it (room coordinates).
QImage roomScene(Studio& s, const QRect& area, const RoomDrawing& draw);

// `draw` alone on the key colour (room coordinates).
QImage keyedScene(const QRect& area, const RoomDrawing& draw);

// The room behind `area` with `draw` over it, except inside `clear`, where
// only the drawing shows and the rest is the key colour.
QImage sceneWithKeyHole(Studio& s, const QRect& area, const QRect& clear, const RoomDrawing& draw);

// The part `part` (room coordinates) of a picture that covers `area`.
QImage cut(const QImage& picture, const QRect& area, const QRect& part);

} // namespace porun::assets
