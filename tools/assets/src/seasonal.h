#pragma once

#include <QPainter>
#include <QSize>

namespace porun::assets {

// The seasonal item of a month (1 to 12) without its background, in its
// picture's own coordinates, and that picture's size.
void drawSeasonalItem(QPainter& p, int month);
QSize seasonalItemSize(int month);

} // namespace porun::assets
