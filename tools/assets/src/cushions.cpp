/*
 * Paints the cat cushion three ways, each on a blank key-coloured canvas that is returned keyed.
 * Each cat is built back to front with celFill and fillPath: tail or body first, then patches and
 * ears, then the head over the ears' bases, and the face marks last, so later shapes cover earlier
 * ones. The bed picture uses fixed coordinates on 65 × 84. The round cushion uses fixed
 * coordinates scaled by the caller's factor, and the lengthways cat works out every coordinate
 * from the size it is asked for.
 */
#include "cushions.h"

#include "paint_kit.h"

namespace porun::assets {

QImage paintCatOnBed()
{
    QImage canvas = blankCanvas(65, 84);
    QPainter p;
    beginSmooth(p, &canvas);
    // A plump cat lying along the bed: tail, body, paws, head with ears.
    QPainterPath tail;
    // The tail is a closed band whose two curves run out and back, so it fills as a crescent. It
    // is drawn first, so the body covers its root.
    tail.moveTo(50, 70);
    tail.cubicTo(64, 66, 62, 50, 56, 46);
    tail.cubicTo(58, 54, 56, 62, 46, 64);
    tail.closeSubpath();
    celFill(p, tail, tone::catPatch, 1.5, 1.1);
    celFill(p, roundRectPath(QRectF(8, 26, 48, 54), 22), tone::cat, 3, 1.2);
    celFill(p, ellipsePath(QPointF(40, 58), 10, 12), tone::catPatch, 2, 0);
    celFill(p, ellipsePath(QPointF(22, 78), 7, 4), tone::cat, 1, 1);
    celFill(p, ellipsePath(QPointF(40, 78), 7, 4), tone::cat, 1, 1);
    // s = −1 and +1 mirror each ear about x = 32. The ears come before the head ellipse, so the
    // head hides their inner corners.
    for (double s : {-1.0, 1.0})
        celFill(p, polygonPath({{32 + s * 8, 12}, {32 + s * 21, 2}, {32 + s * 19, 20}}), tone::cat, 1, 1.1);
    celFill(p, ellipsePath(QPointF(32, 24), 21, 17), tone::cat, 2.5, 1.2);
    celFill(p, ellipsePath(QPointF(22, 16), 8, 6), tone::catPatch, 1, 0);
    for (double s : {-1.0, 1.0}) {
        QPainterPath eye;
        // Each eye is an arc whose control point sits above its ends, so it bows upwards instead
        // of showing an open eye.
        eye.moveTo(32 + s * 10, 24);
        eye.quadTo(32 + s * 7, 20, 32 + s * 4, 24);
        strokePath(p, eye, ink::eyeDark, 1.4);
        fillPath(p, ellipsePath(QPointF(32 + s * 12, 29), 3, 1.6), ink::blush);
        strokeLine(p, QPointF(32 + s * 16, 28), QPointF(32 + s * 24, 27), ink::lineSoft, 0.8);
    }
    fillPath(p, polygonPath({{30, 27}, {34, 27}, {32, 29}}), tone::ribbon.base);
    // Two curves, each dipping below y = 30.5 and meeting at x = 32, make the mouth under the nose
    // triangle.
    QPainterPath mouth;
    mouth.moveTo(29, 30.5);
    mouth.quadTo(31, 32.5, 32, 30.5);
    mouth.quadTo(33, 32.5, 35, 30.5);
    strokePath(p, mouth, ink::line, 0.9);
    p.end();
    return keyed(canvas);
}

QImage paintCatCushion(QSize size, double scale)
{
    QImage canvas = blankCanvas(size.width(), size.height());
    QPainter p;
    beginSmooth(p, &canvas);
    // Only the drawing is scaled, not the canvas. The shapes span about x 6–58 and y 0–54 in their
    // own units, so a scale of 0.5 needs roughly 29 × 27 pixels.
    p.scale(scale, scale);
    celFill(p, roundRectPath(QRectF(6, 14, 52, 40), 18), tone::cat, 3, 2);
    celFill(p, ellipsePath(QPointF(42, 36), 9, 9), tone::catPatch, 2, 0);
    for (double s : {-1.0, 1.0})
        celFill(p, polygonPath({{32 + s * 8, 10}, {32 + s * 21, 0}, {32 + s * 19, 18}}), tone::cat, 1, 2);
    celFill(p, ellipsePath(QPointF(32, 24), 22, 17), tone::cat, 2.5, 2);
    for (double s : {-1.0, 1.0}) {
        QPainterPath eye;
        eye.moveTo(32 + s * 11, 24);
        eye.quadTo(32 + s * 7.5, 19, 32 + s * 4, 24);
        strokePath(p, eye, ink::eyeDark, 2.4);
        fillPath(p, ellipsePath(QPointF(32 + s * 13, 30), 3.5, 2), ink::blush);
    }
    fillPath(p, polygonPath({{29.5, 27}, {34.5, 27}, {32, 30}}), tone::ribbon.base);
    p.end();
    return keyed(canvas);
}

QImage paintCatLengthways(QSize size)
{
    QImage canvas = blankCanvas(size.width(), size.height());
    QPainter p;
    beginSmooth(p, &canvas);
    const double w = size.width(), h = size.height();
    QPainterPath tail;
    tail.moveTo(w - 10, h * 0.55);
    tail.cubicTo(w, h * 0.5, w - 1, h * 0.15, w - 6, h * 0.1);
    tail.cubicTo(w - 5, h * 0.3, w - 6, h * 0.42, w - 14, h * 0.45);
    tail.closeSubpath();
    celFill(p, tail, tone::catPatch, 1.2, 1);
    // The body starts at 0.3 h from the left, leaving the head room at that end, and stops 8 px
    // short of the right edge where the tail sits.
    celFill(p, roundRectPath(QRectF(h * 0.3, h * 0.2, w - h * 0.3 - 8, h * 0.75), h * 0.35), tone::cat, 2.5, 1.2);
    celFill(p, ellipsePath(QPointF(w * 0.62, h * 0.5), h * 0.22, h * 0.2), tone::catPatch, 1.5, 0);
    // The head radius is the smaller of 42% of the height and 20% of the width: 60 × 20 gives
    // min(8.4, 12) = 8.4. The centre sits r + 1.5 in from the left and bottom edges, so the head
    // stays inside the canvas.
    const double r = std::min(h * 0.42, w * 0.2);
    const QPointF face(r + 1.5, h - r - 1.5);
    for (double s : {-1.0, 1.0})
        celFill(p, polygonPath({face + QPointF(s * r * 0.45, -r * 0.6), face + QPointF(s * r * 0.95, -r * 1.15),
                                face + QPointF(s * r * 0.95, -r * 0.3)}),
                tone::cat, 1, 1);
    celFill(p, ellipsePath(face, r, r * 0.85), tone::cat, 2, 1.2);
    for (double s : {-1.0, 1.0}) {
        QPainterPath eye;
        eye.moveTo(face + QPointF(s * r * 0.5, 0));
        eye.quadTo(face + QPointF(s * r * 0.35, -r * 0.25), face + QPointF(s * r * 0.2, 0));
        strokePath(p, eye, ink::eyeDark, 1.2);
        fillPath(p, ellipsePath(face + QPointF(s * r * 0.55, r * 0.3), r * 0.18, r * 0.1), ink::blush);
    }
    fillPath(p, polygonPath({face + QPointF(-1.5, r * 0.15), face + QPointF(1.5, r * 0.15), face + QPointF(0, r * 0.3)}),
             tone::ribbon.base);
    p.end();
    return keyed(canvas);
}

} // namespace porun::assets
