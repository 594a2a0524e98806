/*
 * Paints the door in the left wall and the separate room pieces: shutters, coat rack, boots and
 * the clothes on the floor. The door is drawn in perspective. doorQuad takes its top edge from a
 * line through the vanishing point and its bottom from the left wall's floor line, so drawDoor,
 * openLeaf and doorView share one geometry. Each standalone piece is painted on its own blank
 * canvas and returned through keyed() or opaque(). The clothes are painted over a room patch that
 * the caller passes in.
 */
#include "room_parts.h"

#include "paint_kit.h"
#include "room_plan.h"
#include "wardrobe.h"

namespace porun::assets {
namespace {

// The door lies on the left wall: its posts stand upright, its top and
// bottom run along the wall towards the vanishing point.
constexpr double kNear = 24, kFar = 62;

// Gives the y at x of the straight line from `through` towards plan::vanishing, using the slope
// between the two points. `through.x()` must differ from the vanishing x. With through (62,256),
// the slope is (-330-256)/(390-62) ≈ -1.787, so at x 24 the line is at y ≈ 323.9.
double wallLineY(QPointF through, double x)
{
    const QPointF vp = plan::vanishing;
    return through.y() + (x - through.x()) * (vp.y() - through.y()) / (vp.x() - through.x());
}

// Corners in order: near top, far top, far bottom, near bottom. Other code reads [0] and [1] as
// the top edge. A positive inset narrows the quad and lowers its top; a negative one (the casing
// uses -4) widens and raises it. The bottom always stays on the floor line. With inset 0, the near
// post at x 24 runs from y ≈ 323.9 to ≈ 550.4, and the far post at x 62 from 256 to ≈ 444.6.
QPolygonF doorQuad(double inset)
{
    const double farTop = 256 + inset, nearX = kNear + inset, farX = kFar - inset;
    const double nearTop = wallLineY({kFar, farTop}, nearX);
    return QPolygonF({{nearX, nearTop}, {farX, wallLineY({kFar, farTop}, farX)},
                      {farX, plan::leftFloorY(farX)}, {nearX, plan::leftFloorY(nearX)}});
}

// Closes the polygon as a path so it can be filled and used in path subtraction and union.
QPainterPath quadPath(const QPolygonF& q)
{
    QPainterPath path;
    path.addPolygon(q);
    path.closeSubpath();
    return path;
}

// All corners are fixed offsets from the near post, spanning x 21 to 33. The top starts from the
// doorway's near-top corner, raised by 6 at the wall side and by 26 at the inner side. The foot
// follows the floor line, and the inner foot sits 4 px above it.
QPolygonF openLeaf()
{
    // The leaf, swung in against the wall: a narrow panel by the near post.
    const double holeTop = doorQuad(0)[0].y();
    return QPolygonF({{kNear - 3, holeTop - 6}, {kNear + 9, holeTop - 26},
                      {kNear + 9, plan::leftFloorY(kNear + 9) - 4}, {kNear - 3, plan::leftFloorY(kNear - 3)}});
}

} // namespace

// The doorway quad minus the leaf and a 3 px stroke centred on the leaf's outline. The cut-out
// therefore reaches 1.5 px past the leaf's edge, and that strip keeps the dark fill drawn by
// drawDoor.
QPainterPath doorView()
{
    QPainterPathStroker edge;
    edge.setWidth(3);
    const QPainterPath leaf = quadPath(openLeaf());
    return quadPath(doorQuad(0)).subtracted(leaf.united(edge.createStroke(leaf)));
}

// The clip keeps the casing, which is 4 px wider, inside plan::door. save/restore keeps that clip
// from reaching the caller's later drawing.
void drawDoor(QPainter& p, bool open)
{
    p.save();
    p.setClipRect(plan::door);
    const QPolygonF casing = doorQuad(-4);
    // The casing goes down first, and the doorway is filled over it, so only a band about 4 px
    // wide of casing stays visible.
    celFill(p, quadPath(casing), tone::woodDark, 0, 1.3);
    const QPolygonF hole = doorQuad(0);
    if (open) {
        // The view outside is the game's: it fills doorView() behind this frame.
        fillPath(p, quadPath(hole), tone::woodDark.shade);
        const QPolygonF leaf = openLeaf();
        celFill(p, quadPath(leaf), tone::wood, 2, 1.2);
        // The knob sits 5 px in from the near post, 20 px below the midpoint of the leaf's inner
        // edge.
        celFill(p, ellipsePath(QPointF(kNear + 5, (leaf[1].y() + leaf[2].y()) / 2 + 20), 2, 3), tone::brass, 1, 0.8);
    } else {
        celFill(p, quadPath(hole), tone::wood, 0, 1.2);
        // Planks and two inset panels.
        for (double x = kNear + 9; x < kFar; x += 9.5)
            strokeLine(p, QPointF(x, wallLineY({kFar, hole[1].y()}, x) + 3), QPointF(x, plan::leftFloorY(x) - 3),
                       tone::wood.shade, 1);
        // Each panel's top follows the door's top line, offset by `top` at the near side and by
        // 0.82 × `top` at the far side. The panel is 86 px tall near and 70 px far, so it narrows
        // towards the far post. For top 120, the near edge starts 120 px below the top line and
        // the far edge 98.4 px below it.
        for (double top : {22.0, 120.0}) {
            const QPolygonF panel({{kNear + 6, wallLineY({kFar, hole[1].y()}, kNear + 6) + top},
                                   {kFar - 6, wallLineY({kFar, hole[1].y()}, kFar - 6) + top * 0.82},
                                   {kFar - 6, wallLineY({kFar, hole[1].y()}, kFar - 6) + top * 0.82 + 70},
                                   {kNear + 6, wallLineY({kFar, hole[1].y()}, kNear + 6) + top + 86}});
            celFill(p, quadPath(panel), tone::woodPale, 2, 1);
        }
        celFill(p, ellipsePath(QPointF(kNear + 6, 470), 3, 4), tone::brass, 1.2, 0.9);
    }
    p.restore();
}

// Each branch ends the painter before converting the canvas. Open: only the frame, the muntin
// cross and a 12 px shutter at x 0 and x 82 are painted; the rest stays blank and goes through
// keyed(). Closed: the canvas is filled with wood, then two 42 px leaves are drawn with their seam
// at x 47, and the result is returned opaque.
QImage paintShutters(bool open)
{
    QImage canvas = blankCanvas(94, 76);
    QPainter p;
    beginSmooth(p, &canvas);
    const QRectF inner(5, 5, 84, 66);
    if (open) {
        // Frame, muntins and the shutters folded back to the sides; panes stay clear.
        QPainterPath frame = roundRectPath(QRectF(0, 0, 94, 76), 2).subtracted(roundRectPath(inner, 1));
        celFill(p, frame, tone::woodPale, 2, 1.2);
        celFill(p, roundRectPath(QRectF(45, 5, 4, 66), 1), tone::woodPale, 1, 1);
        celFill(p, roundRectPath(QRectF(5, 36, 84, 4), 1), tone::woodPale, 1, 1);
        for (int side = 0; side < 2; ++side) {
            const double x = side == 0 ? 0 : 82;
            celFill(p, roundRectPath(QRectF(x, 2, 12, 72), 2), tone::leaf, 2, 1.2);
            // Slats every 8 px from y 10 to 66: eight per shutter.
            for (int y = 10; y < 70; y += 8)
                strokeLine(p, QPointF(x + 2, y), QPointF(x + 10, y), tone::leaf.shade, 1);
        }
        p.end();
        return keyed(canvas);
    }
    canvas.fill(tone::wood.base);
    celFill(p, roundRectPath(QRectF(0, 0, 94, 76), 2), tone::woodPale, 2, 1.2);
    for (int side = 0; side < 2; ++side) {
        const QRectF leaf(side == 0 ? 5 : 47, 5, 42, 66);
        celFill(p, roundRectPath(leaf, 2), tone::leaf, 2.5, 1.2);
        for (double y = leaf.top() + 6; y < leaf.bottom() - 3; y += 6) {
            strokeLine(p, QPointF(leaf.left() + 4, y), QPointF(leaf.right() - 4, y), tone::leaf.shade, 1.6);
            strokeLine(p, QPointF(leaf.left() + 4, y - 1.5), QPointF(leaf.right() - 4, y - 1.5), tone::leaf.light, 0.8);
        }
    }
    celFill(p, roundRectPath(QRectF(44, 34, 6, 8), 1.5), tone::brass, 1, 0.9);
    p.end();
    return opaque(canvas);
}

namespace {

// The travel coat hanging from its peg, as long as he is when he wears it:
// shoulders at the hook, flaring to the hem.
void drawCoat(QPainter& p, QPointF hook)
{
    // Every point below is an offset from `hook`. The body spans x -20 to +18 and hangs 62 px.
    const Tone& cloth = garmentTone(outfitOf("coat").garment);
    QPainterPath body;
    body.moveTo(hook + QPointF(-8, 4));
    body.cubicTo(hook + QPointF(-16, 8), hook + QPointF(-20, 40), hook + QPointF(-19, 62));
    body.lineTo(hook + QPointF(17, 62));
    body.cubicTo(hook + QPointF(18, 40), hook + QPointF(14, 8), hook + QPointF(8, 4));
    body.closeSubpath();
    celFill(p, body, cloth, 3, 1.2);
    strokeLine(p, hook + QPointF(0, 6), hook + QPointF(-1, 61), cloth.shade, 1.2);
    // Hem band from 57 to 61 px below the hook, across the full hem.
    p.fillRect(QRectF(hook.x() - 19, hook.y() + 57, 36, 4), tone::trim.base);
    for (int i = 0; i < 3; ++i)
        celFill(p, ellipsePath(hook + QPointF(3, 18 + i * 12), 1.6, 1.6), tone::trim, 0.8, 0.6);
    // Collar and the sleeve hanging in front.
    celFill(p, polygonPath({hook + QPointF(-9, 3), hook + QPointF(0, 14), hook + QPointF(9, 3), hook + QPointF(0, 0)}),
            tone::trim, 1, 1);
    // The sleeve is drawn after the body so it lies in front of it. Its cuff band follows.
    celFill(p, capsulePath(hook + QPointF(-13, 12), hook + QPointF(-15, 44), 8), cloth, 2, 1.1);
    p.fillRect(QRectF(hook.x() - 19, hook.y() + 41, 8, 3), tone::trim.base);
}

} // namespace

// Drawn back to front: feet, pole, crossbar, finial and the pegs at x 18 and 44. The coat hooks at
// (36,12) and the scarf starts near the left peg. Without the coat, only the rack is drawn on the
// key colour.
QImage paintCoatRack(bool withCoat)
{
    QImage canvas = blankCanvas(63, 82);
    QPainter p;
    beginSmooth(p, &canvas);
    // Feet, pole and the crown of pegs.
    celFill(p, ellipsePath(QPointF(31, 78), 18, 3.5), tone::woodDark, 1.5, 1.2);
    celFill(p, capsulePath(QPointF(31, 8), QPointF(31, 76), 5), tone::wood, 1.5, 1.2);
    celFill(p, capsulePath(QPointF(20, 12), QPointF(42, 12), 4), tone::wood, 1, 1);
    celFill(p, ellipsePath(QPointF(31, 6), 4, 4), tone::trim, 1, 1);
    for (double x : {18.0, 44.0})
        celFill(p, ellipsePath(QPointF(x, 11), 2.6, 2.6), tone::woodDark, 1, 1);
    if (withCoat) {
        drawCoat(p, QPointF(36, 12));
        // His scarf on the other peg.
        QPainterPath scarf;
        scarf.moveTo(16, 10);
        scarf.cubicTo(8, 22, 14, 34, 10, 46);
        scarf.lineTo(16, 47);
        scarf.cubicTo(20, 34, 14, 22, 21, 11);
        scarf.closeSubpath();
        celFill(p, scarf, tone::ribbon, 1.5, 1);
        for (double y : {42.0, 45.0})
            strokeLine(p, QPointF(10, y), QPointF(16, y + 1), tone::ribbon.light, 1);
    }
    p.end();
    return keyed(canvas);
}

QImage paintBoots()
{
    QImage canvas = blankCanvas(46, 50);
    QPainter p;
    beginSmooth(p, &canvas);
    // The two boots are 19 px apart, and the second sits 4 px lower. The first toe reaches x 24,
    // exactly where the second boot's heel begins, and the second boot is drawn later.
    for (int i = 0; i < 2; ++i) {
        const double x = 6 + i * 19;
        QPainterPath boot;
        boot.moveTo(x, 14 + i * 4);
        boot.lineTo(x + 12, 14 + i * 4);
        boot.lineTo(x + 12, 38 + i * 4);
        boot.quadTo(x + 18, 40 + i * 4, x + 18, 45 + i * 4);
        boot.lineTo(x - 1, 45 + i * 4);
        boot.closeSubpath();
        celFill(p, boot, tone::boots, 2.5, 1.2);
        p.fillRect(QRectF(x, 14 + i * 4, 12, 4), tone::boots.light);
        celFill(p, roundRectPath(QRectF(x + 1, 28 + i * 4, 10, 3), 1), tone::brass, 0.8, 0.7);
        strokeLine(p, QPointF(x - 1, 44 + i * 4), QPointF(x + 18, 44 + i * 4), ink::line, 1.4);
    }
    p.end();
    return keyed(canvas);
}

QImage paintClothesOnFloor(const QImage& roomPatch)
{
    // Paints on an RGB32 copy of the room patch, so the result already holds the room behind the
    // clothes and is returned opaque.
    QImage img = roomPatch.convertToFormat(QImage::Format_RGB32);
    QPainter p;
    beginSmooth(p, &img);
    // Together with the next two lines, this scales the drawing to 85 % about (40,25). For
    // example, (80,45) lands at (74,42).
    p.translate(40, 25);
    p.scale(0.85, 0.85);
    p.translate(-40, -25);
    // Folded trousers underneath, the shirt flung over them, the jacket
    // beside them and the ribbon on top.
    QPainterPath trousers = polygonPath({{38, 22}, {72, 18}, {76, 38}, {62, 42}, {56, 32}, {48, 42}, {36, 40}});
    celFill(p, trousers, tone::trousers, 2.5, 1.2);
    QPainterPath shirt;
    shirt.moveTo(6, 24);
    shirt.cubicTo(10, 12, 30, 8, 44, 14);
    shirt.lineTo(56, 10);
    shirt.lineTo(60, 20);
    shirt.lineTo(48, 26);
    shirt.cubicTo(46, 36, 30, 44, 14, 40);
    shirt.lineTo(4, 36);
    shirt.closeSubpath();
    celFill(p, shirt, tone::shirt, 3, 1.2);
    strokeLine(p, QPointF(18, 20), QPointF(30, 30), tone::shirt.shade, 1.2);
    // The jacket takes the garment tone of the outfit named "clothes".
    const Tone& jacket = garmentTone(outfitOf("clothes").garment);
    celFill(p, polygonPath({{54, 24}, {78, 20}, {86, 32}, {80, 44}, {64, 46}, {58, 38}}), jacket, 2.5, 1.2);
    strokeLine(p, QPointF(64, 26), QPointF(70, 42), jacket.shade, 1.2);
    celFill(p, polygonPath({{24, 16}, {32, 12}, {30, 20}}), tone::ribbon, 1, 1);
    celFill(p, polygonPath({{32, 12}, {40, 16}, {34, 20}}), tone::ribbon, 1, 1);
    p.end();
    return opaque(img);
}

} // namespace porun::assets
