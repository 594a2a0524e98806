/*
 * Paints a drawing given in room coordinates into a picture of one room rectangle. The drawing
 * goes either over the studio's room patch, returned opaque, or alone on a blank canvas, returned
 * keyed. sceneWithKeyHole combines the two.
 */
#include "scene_kit.h"

#include "catalog.h"
#include "paint_kit.h"

namespace porun::assets {

QImage roomScene(Studio& s, const QRect& area, const RoomDrawing& draw)
{
    QImage img = s.roomPatch(area);
    QPainter p;
    beginSmooth(p, &img);
    p.translate(-area.topLeft());
    draw(p);
    p.end();
    return opaque(img);
}

QImage keyedScene(const QRect& area, const RoomDrawing& draw)
{
    QImage canvas = blankCanvas(area.width(), area.height());
    QPainter p;
    beginSmooth(p, &canvas);
    p.translate(-area.topLeft());
    draw(p);
    p.end();
    return keyed(canvas);
}

QImage sceneWithKeyHole(Studio& s, const QRect& area, const QRect& clear, const RoomDrawing& draw)
{
    // `draw` runs once for each picture, so it must paint identically both times.
    QImage out = roomScene(s, area, draw);
    const QImage figure = keyedScene(area, draw);
    // `clear` is moved into picture coordinates and clipped to the picture, so only its overlap
    // with `area` is copied. If there is no overlap, nothing is copied.
    const QRect hole = clear.translated(-area.topLeft()).intersected(out.rect());
    for (int y = hole.top(); y <= hole.bottom(); ++y)
        for (int x = hole.left(); x <= hole.right(); ++x)
            out.setPixel(x, y, figure.pixel(x, y));
    return out;
}

QImage cut(const QImage& picture, const QRect& area, const QRect& part)
{
    return picture.copy(part.translated(-area.topLeft()));
}

} // namespace porun::assets
