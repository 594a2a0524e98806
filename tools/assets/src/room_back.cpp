// The empty room: walls, floor, bookcase, bed, table, window casing, door.
#include "room_back.h"

#include "paint_kit.h"
#include "room_parts.h"
#include "room_plan.h"
#include "sky.h"

#include <cmath>

namespace porun::assets {
namespace {

void paintBackWall(QPainter& p)
{
    // The back wall is filled full width; paintLeftWall later paints over the part left of the
    // corner.
    p.fillRect(QRect(0, 0, 780, plan::floorLine), tone::wall.base);
    // Soft wallpaper stripes with a small flower between them.
    for (int x = 110; x < 780; x += 28) {
        // Stripes are 9 px wide every 28 px, and each flower sits at x + 18.5, the middle of the
        // 19 px gap before the next stripe.
        p.fillRect(QRectF(x, 0, 9, plan::floorLine), tone::wall.light);
        // Flower rows start at y 40 or 70 as x/28 is even or odd (x 110 gives 3, so 70; x 138
        // gives 4, so 40), staggering neighbouring columns.
        for (int y = 40 + (x / 28 % 2) * 30; y < 300; y += 60) {
            fillPath(p, ellipsePath(QPointF(x + 18.5, y), 2.2, 2.2), tone::wall.shade);
            fillPath(p, ellipsePath(QPointF(x + 18.5, y), 0.9, 0.9), tone::quiltAlt.shade);
        }
    }
    // Wainscot along the foot of the wall.
    const QRectF panel(96, 298, 684, 52);
    // The wainscot spans y 298 to 350; its recessed panels are 46 px wide every 56 px, leaving 10
    // px between them.
    p.fillRect(panel, tone::woodPale.base);
    for (int x = 110; x < 780; x += 56)
        strokePath(p, roundRectPath(QRectF(x, 306, 46, 36), 3), tone::woodPale.shade, 1.5);
    // Rail on top of the wainscot with a shade line under it, then a darker strip along its foot.
    p.fillRect(QRectF(96, 294, 684, 6), tone::wood.base);
    p.fillRect(QRectF(96, 299, 684, 1.5), tone::wood.shade);
    p.fillRect(QRectF(96, 345, 684, 5), tone::wood.shade);
    // Ceiling beam.
    p.fillRect(QRect(0, 0, 780, 18), tone::woodDark.base);
    // Shade along the beam's lower 4 px; the beam is painted after the stripes so it covers their
    // tops.
    p.fillRect(QRect(0, 14, 780, 4), tone::woodDark.shade);
    for (int x = 30; x < 780; x += 120)
        strokeLine(p, QPointF(x, 4), QPointF(x + 60, 5), tone::woodDark.light, 1);
}

void paintLeftWall(QPainter& p)
{
    // frontY is the left wall's floor height at x 0, the edge nearest the viewer.
    const double frontY = plan::leftFloorY(0);
    const QPainterPath wall = polygonPath({{0, 0}, {plan::wallCornerX, 0}, plan::leftWallBack, {0, frontY}});
    fillPath(p, wall, tone::wallSide.base);
    p.save();
    // Clip so the stripes and the wainscot stay inside the slanted wall.
    p.setClipPath(wall);
    for (int x = 4; x < plan::wallCornerX; x += 22)
        p.fillRect(QRectF(x, 0, 7, 600), tone::wallSide.light);
    // Wainscot, taller towards the viewer.
    const QPainterPath wains = polygonPath({{plan::wallCornerX, 294}, plan::leftWallBack,
                                           {0, frontY}, {0, frontY - 78}});
    // The wainscot runs from y 294 at the corner to 78 px above the floor at the front, so it
    // grows towards the viewer.
    fillPath(p, wains, tone::woodPale.shade);
    strokeLine(p, QPointF(plan::wallCornerX, 295), QPointF(0, frontY - 77), tone::wood.base, 5);
    p.restore();
    // Drawn after restore so the corner line is not clipped by the wall shape.
    strokeLine(p, QPointF(plan::wallCornerX, 0), plan::leftWallBack, tone::wall.shade, 2);
}

void paintFloor(QPainter& p)
{
    const double frontY = plan::leftFloorY(0);
    const QPainterPath floor = polygonPath({plan::leftWallBack, {780, plan::floorLine}, {780, 600}, {0, 600},
                                            {0, frontY}});
    fillPath(p, floor, tone::floor.base);
    p.save();
    p.setClipPath(floor);
    // Boards run from the back wall towards the viewer.
    const QPointF vp = plan::vanishing;
    // board counts strips so the tint and board-end patterns can cycle.
    int board = 0;
    // The range runs well past the picture so boards converging on the vanishing point still cover
    // the full width at the front.
    for (double x = -400; x < 1300; x += 36, ++board) {
        const QPointF back(x, plan::floorLine);
        const QPointF dir = back - vp;
        // Each board edge runs from the vanishing point through its back point and is extended to
        // y 600: the factor (600 - floorLine) / dir.y puts front exactly on the bottom edge. This
        // needs the vanishing point off the floor line, otherwise dir.y is zero.
        const QPointF front = back + dir * ((600 - plan::floorLine) / dir.y());
        const QPointF nextBack(x + 36, plan::floorLine);
        const QPointF nextDir = nextBack - vp;
        const QPointF nextFront = nextBack + nextDir * ((600 - plan::floorLine) / nextDir.y());
        // Tints cycle every three boards: base, light, then a mid colour.
        if (board % 3 == 1)
            fillPath(p, polygonPath({back, nextBack, nextFront, front}), tone::floor.light);
        if (board % 3 == 2)
            fillPath(p, polygonPath({back, nextBack, nextFront, front}), QColor(204, 148, 94));
        strokeLine(p, back, front, tone::floor.shade, 1.3);
        // Staggered board ends.
        const double t = 0.25 + 0.22 * (board % 4);
        // Board ends sit at 0.25, 0.47, 0.69 or 0.91 of the board's length, cycling over four
        // boards so neighbouring joints are staggered.
        const QPointF a = back + (front - back) * t, b = nextBack + (nextFront - nextBack) * t;
        strokeLine(p, a, b, tone::floor.shade, 1.2);
    }
    // Restored before the contact shadow, a plain rectangle along the foot of the back wall.
    p.restore();
    // Contact shadow along the wall.
    p.fillRect(QRectF(96, plan::floorLine, 684, 4), QColor(170, 116, 72));
}

void paintRug(QPainter& p)
{
    const QPainterPath rug = ellipsePath(QPointF(318, 548), 170, 46);
    // Shadow 0 gives a flat fill with only the outline, then two inner rings.
    celFill(p, rug, tone::rug, 0, 1.2);
    strokePath(p, ellipsePath(QPointF(318, 548), 158, 39), tone::quiltAlt.base, 3);
    strokePath(p, ellipsePath(QPointF(318, 548), 140, 31), tone::rug.light, 1.5);
}

void paintBookcase(QPainter& p)
{
    const QRect body = plan::shelfBody;
    // Shadow 0: a flat dark body that the back panel, boards and side panels cover.
    celFill(p, roundRectPath(body, 2), tone::woodDark, 0, 1.5);
    // Back panel with vertical planks.
    const QRectF inside(plan::shelf.left(), plan::shelf.top(), plan::shelf.width(), plan::compartmentFloor - plan::shelf.top());
    p.fillRect(inside, QColor(150, 98, 66));
    // Plank seams every 41 px, starting 40 px in from the shelf's left edge.
    for (int x = plan::shelf.left() + 40; x < plan::shelf.right(); x += 41)
        strokeLine(p, QPointF(x, inside.top()), QPointF(x, inside.bottom()), QColor(132, 84, 58), 1.2);
    // Boards: books stand on their top surface; a shadow under each.
    for (int y : plan::boards) {
        // For each board: a 4 px shadow just below it, the 6 px board, a 1.5 px highlight on its
        // top and an ink line along its bottom edge.
        p.fillRect(QRectF(inside.left(), y + 6, inside.width(), 4), QColor(124, 78, 54));
        p.fillRect(QRectF(body.left() + 4, y, body.width() - 8, 6), tone::wood.base);
        p.fillRect(QRectF(body.left() + 4, y, body.width() - 8, 1.5), tone::wood.light);
        strokeLine(p, QPointF(body.left() + 4, y + 6), QPointF(body.right() - 4, y + 6), ink::line, 1);
    }
    // Shadows at the top of each compartment.
    p.fillRect(QRectF(inside.left(), inside.top(), inside.width(), 5), QColor(124, 78, 54));
    // Floor of the lowest compartment and the plinth.
    p.fillRect(QRectF(body.left() + 4, plan::compartmentFloor - 1, body.width() - 8, 7), tone::wood.base);
    p.fillRect(QRectF(body.left() + 4, plan::compartmentFloor - 1, body.width() - 8, 1.5), tone::wood.light);
    // The plinth fills from 6 px below the compartment floor down to the body's bottom.
    p.fillRect(QRectF(body.left(), plan::compartmentFloor + 6, body.width(), body.bottom() - plan::compartmentFloor - 6),
               tone::woodDark.shade);
    // Side panels and crown.
    celFill(p, roundRectPath(QRectF(body.left(), body.top(), 9, body.height()), 1), tone::wood, 2, 1.2);
    // Both side panels and the crown are drawn after the boards, so they cover the boards' ends.
    celFill(p, roundRectPath(QRectF(body.right() - 8, body.top(), 9, body.height()), 1), tone::wood, 2, 1.2);
    celFill(p, roundRectPath(QRectF(body.left() - 4, body.top() - 2, body.width() + 8, 14), 2), tone::wood, 3, 1.2);
    strokeLine(p, QPointF(body.left() - 2, body.top() + 7), QPointF(body.right() + 2, body.top() + 7), tone::wood.light, 1);
}

void paintCabinet(QPainter& p)
{
    const QRect c = plan::cabinet;
    celFill(p, roundRectPath(c, 2), tone::wood, 3, 1.3);
    // Three drawers 20 px tall, starting 8 px below the top and 24 px apart, each with a brass
    // knob at its centre.
    for (int i = 0; i < 3; ++i) {
        const QRectF drawer(c.left() + 5, c.top() + 8 + i * 24, c.width() - 10, 20);
        celFill(p, roundRectPath(drawer, 2), tone::woodPale, 2, 1);
        celFill(p, ellipsePath(drawer.center(), 3, 2.2), tone::brass, 1, 0.8);
    }
    // Flasks on top.
    celFill(p, roundRectPath(QRectF(c.left() + 8, c.top() - 16, 10, 16), 3), tone::glass, 2, 1);
    // Flasks use negative y offsets from the top so they stand on the cabinet.
    celFill(p, ellipsePath(QPointF(c.left() + 33, c.top() - 8), 9, 8), tone::potion, 2, 1);
    celFill(p, roundRectPath(QRectF(c.left() + 30, c.top() - 22, 6, 8), 1), tone::glass, 1, 1);
    celFill(p, roundRectPath(QRectF(c.left() + 48, c.top() - 12, 12, 12), 2), tone::leaf, 2, 1);
    fillPath(p, ellipsePath(QPointF(c.left() + 30, c.top() - 10), 2, 2), tone::potion.light);
}

void paintWindowCasing(QPainter& p)
{
    // The casing extends 3 px beyond the hole on every side; the sky image then fills the hole
    // itself, and the sill sits 2 px below it.
    const QRect h = plan::windowHole;
    // Slim enough to leave a strip of wall between it and the picture frame.
    celFill(p, roundRectPath(h.adjusted(-3, -3, 3, 3), 3), tone::wood, 3, 1.3);
    QImage sky = paintSky(1, 0, h.size());
    p.drawImage(h.topLeft(), sky);
    celFill(p, roundRectPath(QRectF(h.left() - 3, h.bottom() + 2, h.width() + 6, 9), 2), tone::woodPale, 2, 1.2);
}

void paintFrameNail(QPainter& p)
{
    // The nail sits 5 px above the picture frame's top, centred on it.
    celFill(p, ellipsePath(QPointF(plan::frame.center().x() + 0.5, plan::frame.top() - 5), 2.2, 2.2), tone::brass, 1, 0.8);
}

void paintHerbs(QPainter& p)
{
    for (int i = 0; i < 3; ++i) {
        // Three bunches at x 462, 482 and 502; the middle one is 52 px long, the others 40, and it
        // alone is drawn in the quilt's alternate tone.
        const double x = 462 + i * 20, len = 40 + (i % 2) * 12;
        // The string hangs from y 16 to 30, where the bunch begins; the ribbon tie crosses it at y
        // 33.
        strokeLine(p, QPointF(x, 16), QPointF(x, 30), tone::woodDark.shade, 1.2);
        QPainterPath bunch;
        bunch.moveTo(x - 2, 30);
        bunch.quadTo(x - 10, 30 + len * 0.6, x - 3, 30 + len);
        bunch.lineTo(x + 3, 30 + len);
        bunch.quadTo(x + 10, 30 + len * 0.6, x + 2, 30);
        bunch.closeSubpath();
        celFill(p, bunch, i == 1 ? tone::quiltAlt : tone::leaf, 2, 1);
        strokeLine(p, QPointF(x - 4, 33), QPointF(x + 4, 33), tone::ribbon.base, 2.5);
    }
}

void paintBed(QPainter& p)
{
    // Posts and headboard.
    const QPainterPath board = [] {
        QPainterPath b;
        b.moveTo(526, 262);
        b.lineTo(526, 222);
        // The control point at y 196 lifts the arch to y 209 at its middle: 0.25*222 + 0.5*196 +
        // 0.25*222.
        b.quadTo(641, 196, 758, 222);
        b.lineTo(758, 262);
        b.closeSubpath();
        return b;
    }();
    celFill(p, board, tone::wood, 3, 1.3);
    strokePath(p, roundRectPath(QRectF(546, 224, 192, 30), 6), tone::wood.shade, 1.5);
    celFill(p, ellipsePath(QPointF(642, 222), 7, 5), tone::trim, 1.5, 1);
    // Posts are drawn after the headboard so they cover its ends.
    for (int x : {516, 756})
        celFill(p, roundRectPath(QRectF(x, 208, 12, 150), 3), tone::woodDark, 2.5, 1.2);
    for (int x : {516, 756})
        celFill(p, ellipsePath(QPointF(x + 6, 206), 7, 6), tone::woodDark, 2, 1.2);
    // Mattress, widening a little towards the viewer.
    const QPainterPath mattress = polygonPath({{526, 254}, {758, 254}, {766, 540}, {518, 540}});
    // The mattress widens 8 px on each side from head to foot; shadow 0 keeps it flat.
    celFill(p, mattress, tone::linen, 0, 1.3);
    // Side face and frame at the foot.
    celFill(p, polygonPath({{518, 540}, {766, 540}, {766, 560}, {518, 560}}), tone::linen, 0, 1.2);
    celFill(p, roundRectPath(QRectF(512, 558, 260, 14), 3), tone::wood, 2.5, 1.3);
    for (int x : {516, 756})
        celFill(p, roundRectPath(QRectF(x, 570, 12, 18), 2), tone::woodDark, 2, 1.2);
    // Pillow.
    celFill(p, roundRectPath(QRectF(548, 252, 110, 44), 16), tone::linen, 3, 1.3);
    strokeLine(p, QPointF(566, 274), QPointF(640, 274), tone::linen.shade, 1.2);
    // Patchwork quilt over the lower part, turned down at the top.
    const QPainterPath quilt = polygonPath({{522, 330}, {762, 330}, {768, 548}, {516, 548}});
    celFill(p, quilt, tone::quilt, 0, 1.3);
    p.save();
    // Checkerboard patches where row + col is even, 42 px wide and 36 px tall, each row shifted
    // 0.8 px left; the clip keeps them inside the quilt.
    p.setClipPath(quilt);
    for (int row = 0; row < 6; ++row)
        for (int col = 0; col < 6; ++col)
            if ((row + col) % 2 == 0) {
                const double y0 = 342 + row * 36, x0 = 518 + col * 42 - row * 0.8;
                fillPath(p, roundRectPath(QRectF(x0 + 3, y0 + 3, 36, 30), 4), tone::quiltAlt.base);
                strokePath(p, roundRectPath(QRectF(x0 + 6, y0 + 6, 30, 24), 3), tone::quiltAlt.light, 1);
            }
    // Seven seam lines every 36 px from y 342, one more than the patch rows so the last row is
    // closed below.
    for (int row = 0; row < 7; ++row)
        strokeLine(p, QPointF(510, 342 + row * 36), QPointF(770, 342 + row * 36), tone::quilt.shade, 1);
    p.restore();
    // The turned-down sheet is drawn after the clip is restored so it lies over the quilt's top
    // edge.
    celFill(p, roundRectPath(plan::turnedSheet, 6), tone::linen, 2.5, 1.3);
    // Quilt hanging over the foot.
    celFill(p, polygonPath({{516, 548}, {768, 548}, {768, 562}, {516, 562}}), tone::quilt, 0, 1.2);
}

void paintTable(QPainter& p)
{
    // Chair behind the table: only its back shows.
    celFill(p, roundRectPath(QRectF(262, 436, 46, 64), 8), tone::woodPale, 3, 1.3);
    celFill(p, roundRectPath(QRectF(270, 446, 30, 30), 5), tone::wood, 2, 1);
    // Top, apron and legs.
    const QRect t = plan::table;
    // Legs are drawn before the top so the top and apron are drawn over them.
    for (int x : {236, 380})
        celFill(p, roundRectPath(QRectF(x, 556, 9, 38), 2), tone::woodDark, 2, 1.2);
    // The top is a trapezoid 4 px wider on each side at its front edge.
    celFill(p, polygonPath({{double(t.left()), double(t.top())}, {double(t.right()), double(t.top())},
                            {t.right() + 4.0, t.bottom() + 1.0}, {t.left() - 4.0, t.bottom() + 1.0}}),
            tone::wood, 0, 1.3);
    for (int i = 0; i < 3; ++i)
        strokeLine(p, QPointF(t.left() + 4, t.top() + 14 + i * 14), QPointF(t.right() - 2, t.top() + 14 + i * 14),
                   tone::wood.light, 1);
    celFill(p, roundRectPath(QRectF(t.left() - 5, t.bottom() + 1, t.width() + 10, 9), 2), tone::woodDark, 2, 1.3);
}

void paintDiary(QPainter& p)
{
    const QRect d = plan::diary;
    // Cover inset 1 px inside the diary rectangle, then a page edge near the bottom and a narrow
    // trim-coloured band running its full height, 15 px from the left.
    celFill(p, roundRectPath(QRectF(d.left() + 1, d.top() + 1, d.width() - 2, d.height() - 2), 1.5), tone::ribbon, 1.5, 1);
    p.fillRect(QRectF(d.left() + 3, d.bottom() - 3, d.width() - 6, 1.5), tone::linen.base);
    p.fillRect(QRectF(d.left() + 15, d.top() + 1, 2, d.height() + 1), tone::trim.base);
}

} // namespace

QImage paintRoom(bool doorOpen)
{
    QImage img(plan::room.size(), QImage::Format_RGB32);
    // Black first, so any spot the layers leave unpainted stays black.
    img.fill(Qt::black);
    QPainter p;
    beginSmooth(p, &img);
    // Layers go back to front, each drawn over the ones before: walls, floor, rug, wall fittings,
    // furniture and finally the door.
    paintBackWall(p);
    paintLeftWall(p);
    paintFloor(p);
    paintRug(p);
    paintHerbs(p);
    paintBookcase(p);
    paintCabinet(p);
    paintWindowCasing(p);
    paintFrameNail(p);
    paintBed(p);
    paintTable(p);
    paintDiary(p);
    drawDoor(p, doorOpen);
    // The painter is ended before opaque reads the image; opaque then moves any key-coloured pixel
    // off the key.
    p.end();
    return opaque(img);
}

} // namespace porun::assets
