#pragma once

#include <QPainter>
#include <QSize>

namespace porun::assets {

// The size of one frame of item 1 to 9's sheet.
QSize itemFrameSize(int item);

// Draws frame `frame` of item 1 to 9 without its background, in the frame's
// own coordinates (for Porun holding it up after making it).
void drawItemFrame(QPainter& p, int item, int frame);

} // namespace porun::assets
