/*
 * Converts between pixel screen areas and twip window places: a place is kept only when the whole
 * window fits inside one area, else the window is centred on the first area.
 */
#include "window_place.h"

#include <algorithm>

namespace windowplace {

QPoint Centred(QSize window, const QList<QRect>& areas)
{
    // With no areas, the window centres on an empty rectangle at the origin.
    const QRect area = areas.isEmpty() ? QRect() : areas.first();
    return {area.x() * kTwipsPerPixel + (area.width() - window.width()) * kTwipsPerPixel / 2,
            area.y() * kTwipsPerPixel + (area.height() - window.height()) * kTwipsPerPixel / 2};
}

QPoint KeptOnScreen(QPoint place, QSize window, const QList<QRect>& areas)
{
    const QRect shown(QPoint(place.x() / kTwipsPerPixel, place.y() / kTwipsPerPixel), window);
    const bool whole = std::any_of(areas.begin(), areas.end(), [&](const QRect& area) { return area.contains(shown); });
    return whole ? place : Centred(window, areas);
}

} // namespace windowplace
