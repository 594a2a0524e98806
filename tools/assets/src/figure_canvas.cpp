#include "figure_canvas.h"

#include "paint_kit.h"

namespace porun::assets {

QImage chibiSprite(const ChibiPose& pose, QSize size, bool mirror, const PropPainter& props, double scale)
{
    QImage canvas = blankCanvas(size.width(), size.height());
    QPainter p;
    beginSmooth(p, &canvas);
    // In profile his hair reaches further forward than his feet: he stands
    // a pixel back from the middle, so his face keeps clear of the edge.
    const double back = pose.facing == Facing::Left ? (mirror ? -1.0 : 1.0) : 0.0;
    p.translate(size.width() / 2.0 + back, size.height() - 0.5);
    p.scale(mirror ? -scale : scale, scale);
    drawChibi(p, pose, props);
    p.end();
    return keyed(canvas);
}

void drawChibiInRoom(QPainter& p, const ChibiPose& pose, QPointF feet, double scale, bool mirror,
                     const PropPainter& props, double rotation)
{
    p.save();
    p.translate(feet);
    p.rotate(rotation);
    p.scale(mirror ? -scale : scale, scale);
    drawChibi(p, pose, props);
    p.restore();
}

void drawChibiByHead(QPainter& p, const ChibiPose& pose, QPointF head, double scale, bool mirror, double rotation,
                     const PropPainter& props)
{
    const QPointF local(pose.facing == Facing::Left ? -1 : 0, -54 - pose.bob);
    p.save();
    p.translate(head);
    p.rotate(rotation);
    p.scale(mirror ? -scale : scale, scale);
    p.translate(-local);
    drawChibi(p, pose, props);
    p.restore();
}

} // namespace porun::assets
