/*
 * Draws Porun seated at the table and builds the overlay pictures of that place. seatedPose and
 * drawSeated produce the figure, which callers pass to overlay as a RoomDrawing, together with
 * what lies on the table.
 */
#include "table_scene.h"

#include "figure_canvas.h"
#include "paint_kit.h"

namespace porun::assets::table {

namespace {
constexpr QPointF kHead{285, 435.35}; // puts his mouth on the chewing frames' place
constexpr double kScale = 1.15;
} // namespace

ChibiPose seatedPose(std::string_view picture)
{
    ChibiPose pose = dressedFor(picture);
    pose.showLegs = false;
    pose.arm = {12, -20};
    pose.metalArm = {12, -20};
    return pose;
}

void drawSeated(QPainter& p, ChibiPose pose, const RoomDrawing& held)
{
    p.save();
    // Clipping at tableTop hides his body below the table's far edge; held is drawn after restore,
    // so it is not clipped.
    p.setClipRect(QRectF(place.left(), place.top(), place.width(), tableTop - place.top()));
    // His lap on the chair, down to the table's far edge.
    celFill(p, roundRectPath(QRectF(kHead.x() - 10, 472, 20, 34), 4), tone::trousers, 2, 1.1);
    drawChibiByHead(p, pose, kHead, kScale);
    p.restore();
    if (held)
        held(p);
}

QImage overlay(Studio& s, const RoomDrawing& figure, const RoomDrawing& onTable)
{
    const QRect figureZone(place.left(), place.top(), place.width(), itemStrip.top() - place.top());
    QImage out = keyedScene(place, onTable);
    const QImage upperPart = roomScene(s, figureZone, figure);
    const QImage figureOnKey = keyedScene(place, figure);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) {
            // The first 104 rows (itemStrip's top 502 minus place's top 398) come from the figure
            // over the room. Below them, a figure pixel is used only where the table drawing left
            // 0xFF0080 and the figure itself is not 0xFF0080.
            if (y < figureZone.height())
                out.setPixel(x, y, upperPart.pixel(x, y));
            else if ((figureOnKey.pixel(x, y) & 0xFFFFFFu) != 0xFF0080u && (out.pixel(x, y) & 0xFFFFFFu) == 0xFF0080u)
                out.setPixel(x, y, figureOnKey.pixel(x, y));
        }
    return out;
}

} // namespace porun::assets::table
