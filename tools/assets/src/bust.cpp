#include "bust.h"

#include "paint_kit.h"

namespace porun::assets {
namespace {

constexpr double kCx = 178.5;  // the face's centre line
// Everything that changes with the expression stays inside the eye, blush
// and mouth rectangles, so pasting a frame never leaves a trace of another.
constexpr double kEyeY = 222;  // the eyes' centre height
// Each eye is centred on the spot where a poke in it is answered, and drawn
// narrower than tall so that it stays inside the eye strip.
constexpr double kEyeSpread = 36;  // from the centre line to each eye's centre
constexpr double kEyeScaleX = 0.7, kEyeScaleY = 1.0;
constexpr double kLine = 2.6;  // outline width at this size

const Tone& hairTone(const BustPose& pose)
{
    return pose.garment == Garment::Bath ? tone::wetHair : tone::hair;
}

// ---- hair behind the head and body -----------------------------------------

void drawBackHair(QPainter& p, const BustPose& pose)
{
    const Tone& h = hairTone(pose);
    QPainterPath back = ellipsePath(QPointF(kCx, 178), 112, 120);
    if (pose.hair == Hairdo::Down) {
        QPainterPath fall;
        fall.moveTo(70, 170);
        fall.cubicTo(52, 300, 58, 420, 74, 500);
        fall.lineTo(284, 500);
        fall.cubicTo(300, 420, 306, 300, 288, 170);
        fall.closeSubpath();
        back = back.united(fall);
    }
    celFill(p, back, h, 6, kLine);
    if (pose.hair == Hairdo::Ponytail) {
        QPainterPath tail;
        tail.moveTo(250, 96);
        tail.cubicTo(330, 100, 344, 220, 322, 330);
        tail.cubicTo(316, 380, 300, 410, 292, 430);
        tail.cubicTo(300, 360, 300, 250, 262, 150);
        tail.closeSubpath();
        celFill(p, tail, h, 6, kLine);
        for (double t : {0.3, 0.55})
            strokeLine(p, QPointF(290 + t * 30, 140 + t * 200), QPointF(300 + t * 20, 200 + t * 180), h.shade, 2);
    }
}

// ---- body -------------------------------------------------------------

void drawNeck(QPainter& p)
{
    QPainterPath neck = roundRectPath(QRectF(kCx - 24, 318, 48, 80), 12);
    celFill(p, neck, tone::skin, 0, kLine);
    fillPath(p, roundRectPath(QRectF(kCx - 22, 322, 44, 22), 10), tone::skin.shade);
}

// The shirt's long sleeves, alike on both arms: the mechanical arm on the
// viewer's left is covered as the other one is. Each arm hangs where a click
// on it is answered.
void drawShirtArm(QPainter& p, double s)
{
    const auto at = [s](double x, double y) { return QPointF(kCx + s * (kCx - x), y); };
    celFill(p, taperPath(at(92, 430), at(56, 620), 60, 52), tone::shirt, 7, kLine);
    strokeLine(p, at(82, 480), at(66, 560), tone::shirt.shade, 2);
    strokeLine(p, at(92, 500), at(84, 590), tone::shirt.shade, 2);
}

void drawShirtBody(QPainter& p)
{
    for (double s : {-1.0, 1.0})
        drawShirtArm(p, s);
    QPainterPath blouse;
    blouse.moveTo(kCx - 30, 380);
    blouse.cubicTo(120, 382, 96, 392, 96, 440);
    blouse.lineTo(104, 610);
    blouse.lineTo(252, 610);
    blouse.lineTo(260, 440);
    blouse.cubicTo(260, 392, 236, 382, kCx + 30, 380);
    blouse.closeSubpath();
    celFill(p, blouse, tone::shirt, 8, kLine);
    strokeLine(p, QPointF(kCx, 400), QPointF(kCx, 600), tone::shirt.shade, 2);
    for (int i = 0; i < 4; ++i)
        celFill(p, ellipsePath(QPointF(kCx + 8, 430 + i * 40), 4, 4), tone::shirt, 1, 1.6);
    // Puffed sleeves.
    for (double s : {-1.0, 1.0}) {
        QPainterPath sleeve = ellipsePath(QPointF(kCx + s * 92, 432), 36, 40);
        celFill(p, sleeve, tone::shirt, 7, kLine);
        strokeLine(p, QPointF(kCx + s * 92 - 26, 462), QPointF(kCx + s * 92 + 26, 462), tone::shirt.shade, 2);
    }
    // Collar and ribbon.
    for (double s : {-1.0, 1.0})
        celFill(p, polygonPath({{kCx, 392}, {kCx + s * 40, 376}, {kCx + s * 44, 402}, {kCx + s * 6, 412}}), tone::shirt, 3, kLine);
    for (double s : {-1.0, 1.0})
        celFill(p, polygonPath({{kCx, 408}, {kCx + s * 34, 392}, {kCx + s * 38, 426}}), tone::ribbon, 4, kLine);
    for (double s : {-1.0, 1.0})
        celFill(p, polygonPath({{kCx + s * 4, 414}, {kCx + s * 16, 470}, {kCx + s * 4, 462}}), tone::ribbon, 3, kLine);
    celFill(p, ellipsePath(QPointF(kCx, 408), 9, 8), tone::ribbon, 2, kLine);
}

// The short jacket he wears indoors, open over the shirt: green sleeves, a
// high collar, and a hem that stops above his waist so the shirt shows
// below it. The brass clasp holds it shut across his chest.
void drawJacketBody(QPainter& p)
{
    // The shirt under it, down to the picture's edge, with its buttons.
    QPainterPath shirt;
    shirt.moveTo(kCx - 60, 380);
    shirt.lineTo(kCx + 60, 380);
    shirt.lineTo(262, 610);
    shirt.lineTo(96, 610);
    shirt.closeSubpath();
    celFill(p, shirt, tone::shirt, 4, kLine);
    for (int i = 0; i < 3; ++i)
        celFill(p, ellipsePath(QPointF(kCx + 2, 478 + i * 40), 4, 4), tone::shirt, 1, 1.6);
    // Sleeves.
    for (double s : {-1.0, 1.0}) {
        const auto at = [s](double x, double y) { return QPointF(kCx + s * (kCx - x), y); };
        const QPainterPath sleeve = taperPath(at(90, 430), at(60, 620), 70, 60).united(ellipsePath(at(96, 430), 36, 40));
        celFill(p, sleeve, tone::jacket, 7, kLine);
        strokeLine(p, at(80, 480), at(68, 570), tone::jacket.shade, 2.5);
    }
    // The two fronts, open from the collar down and cut short.
    for (double s : {-1.0, 1.0}) {
        const auto at = [s](double x, double y) { return QPointF(kCx + s * (x - kCx), y); };
        QPainterPath front;
        front.moveTo(at(kCx - 36, 374));
        front.cubicTo(at(112, 378), at(80, 392), at(70, 440));
        front.lineTo(at(74, 548));
        front.quadTo(at(110, 560), at(kCx - 40, 556));
        front.lineTo(at(kCx - 12, 470));
        front.lineTo(at(kCx - 20, 420));
        front.closeSubpath();
        celFill(p, front, tone::jacket, 6, kLine);
        strokeLine(p, at(kCx - 38, 552), at(78, 544), tone::jacket.shade, 3);
        for (int i = 0; i < 2; ++i)
            celFill(p, ellipsePath(at(kCx - 30, 490 + i * 30), 5, 5), tone::brass, 1.5, 1.6);
    }
    // High collar.
    for (double s : {-1.0, 1.0})
        celFill(p, polygonPath({{kCx + s * 26, 340}, {kCx + s * 52, 352}, {kCx + s * 56, 392}, {kCx + s * 22, 384}}),
                tone::jacket, 3, kLine);
    // Ribbon at the throat.
    for (double s : {-1.0, 1.0})
        celFill(p, polygonPath({{kCx, 396}, {kCx + s * 26, 384}, {kCx + s * 28, 410}}), tone::ribbon, 3, kLine);
    celFill(p, ellipsePath(QPointF(kCx, 397), 7, 6), tone::ribbon, 2, kLine);
    // The clasp that holds the jacket shut across his chest: a bar between two bosses.
    celFill(p, roundRectPath(QRectF(kCx - 24, 419, 48, 14), 5), tone::clasp, 3, kLine);
    for (double s : {-1.0, 1.0}) {
        celFill(p, ellipsePath(QPointF(kCx + s * 20, 426), 12, 12), tone::clasp, 3, kLine);
        fillPath(p, ellipsePath(QPointF(kCx + s * 20 - 3, 422), 3.5, 3.5), tone::clasp.light);
    }
}

// The mechanical arm from its brass shoulder socket, bent up out of the
// water with the fist by his shoulder, where a click on it is answered in
// the bath. Drawn before the water, which hides the elbow.
void drawRaisedMetalArm(QPainter& p)
{
    celFill(p, taperPath(QPointF(80, 430), QPointF(104, 530), 36, 32), tone::steel, 5, kLine);
    celFill(p, ellipsePath(QPointF(82, 420), 22, 24), tone::steel, 4, kLine);
    celFill(p, ellipsePath(QPointF(82, 420), 12, 12), tone::brass, 3, 2);
    celFill(p, taperPath(QPointF(116, 530), QPointF(112, 426), 40, 34), tone::steel, 5, kLine);
    strokeLine(p, QPointF(106, 492), QPointF(104, 434), tone::steel.light, 3);
    for (double y : {468.0, 446.0})
        strokeLine(p, QPointF(100, y), QPointF(126, y - 2), tone::steel.shade, 2);
    celFill(p, roundRectPath(QRectF(92, 418, 40, 14), 5), tone::brass, 3, kLine);
    celFill(p, roundRectPath(QRectF(93, 386, 38, 34), 10), tone::steel, 4, kLine);
    for (double x : {104.0, 112.0, 120.0})
        strokeLine(p, QPointF(x, 392), QPointF(x, 404), tone::steel.shade, 2);
}

void drawBathBody(QPainter& p)
{
    // Bare shoulders and chest, the metal arm, water and the tub rim.
    QPainterPath shoulders;
    shoulders.moveTo(kCx - 34, 380);
    shoulders.cubicTo(100, 384, 70, 400, 62, 460);
    shoulders.lineTo(70, 520);
    shoulders.lineTo(290, 520);
    shoulders.lineTo(296, 460);
    shoulders.cubicTo(288, 400, 258, 384, kCx + 34, 380);
    shoulders.closeSubpath();
    celFill(p, shoulders, tone::skin, 6, kLine);
    strokeLine(p, QPointF(kCx - 40, 420), QPointF(kCx - 14, 428), tone::skin.shade, 2);
    strokeLine(p, QPointF(kCx + 40, 420), QPointF(kCx + 14, 428), tone::skin.shade, 2);
    drawRaisedMetalArm(p);
    // Water with ripples and bubbles.
    const QPainterPath water = roundRectPath(QRectF(14, 496, 332, 64), 24);
    celFill(p, water, {{176, 216, 236}, {140, 186, 214}, {220, 240, 250}}, 6, kLine);
    for (int i = 0; i < 4; ++i)
        strokeLine(p, QPointF(40 + i * 70, 510 + (i % 2) * 8), QPointF(80 + i * 70, 510 + (i % 2) * 8), QColor(236, 248, 252), 3);
    for (const QPointF c : {QPointF(60, 500), QPointF(84, 492), QPointF(280, 498), QPointF(302, 488), QPointF(262, 488)})
        celFill(p, ellipsePath(c, 10, 9), {{248, 252, 255}, {214, 230, 242}, {255, 255, 255}}, 2, 2);
    celFill(p, roundRectPath(QRectF(4, 540, 352, 60), 14), tone::woodPale, 6, kLine);
    strokeLine(p, QPointF(20, 556), QPointF(340, 556), tone::woodPale.light, 3);
}

// Curls of steam rising beside him from the bath.
void drawSteam(QPainter& p)
{
    const QColor steam(255, 255, 255, 200);
    for (const QPointF base : {QPointF(40, 440), QPointF(306, 430), QPointF(22, 380), QPointF(330, 372)}) {
        QPainterPath curl;
        curl.moveTo(base);
        curl.cubicTo(base + QPointF(-14, -24), base + QPointF(14, -40), base + QPointF(0, -64));
        curl.cubicTo(base + QPointF(-12, -80), base + QPointF(8, -96), base + QPointF(2, -110));
        strokePath(p, curl, steam, 9);
    }
}

// ---- head -------------------------------------------------------------

QPainterPath facePath()
{
    QPainterPath face;
    face.moveTo(kCx - 76, 150);
    face.cubicTo(kCx - 80, 250, kCx - 60, 312, kCx, 342);
    face.cubicTo(kCx + 60, 312, kCx + 80, 250, kCx + 76, 150);
    face.closeSubpath();
    return face;
}

void drawEar(QPainter& p, double s)
{
    celFill(p, ellipsePath(QPointF(kCx + s * 76, 252), 13, 20), tone::skin, 3, kLine);
}

void drawBrow(QPainter& p, double s, int band)
{
    // s = -1 the viewer's left eye, +1 the right; inner end near the centre line.
    const double inner = kCx + s * (kEyeSpread - 15), outer = kCx + s * (kEyeSpread + 15);
    double innerY = 202, outerY = 200;
    if (band == 1) {
        innerY = 198;
        outerY = 205;
    } else if (band == 2) {
        innerY = 206;
        outerY = 198;
    }
    QPainterPath brow;
    brow.moveTo(inner, innerY);
    brow.quadTo((inner + outer) / 2, std::min(innerY, outerY) - 4, outer, outerY);
    strokePath(p, brow, tone::hair.shade, 4.5);
}

void drawOpenEye(QPainter& p, QPointF c, double s, int band, bool half)
{
    const double w = 21, h = 16;
    QPainterPath white = ellipsePath(c + QPointF(0, 1), w, h);
    fillPath(p, white, ink::white);
    p.save();
    p.setClipPath(white);
    QPainterPath iris = ellipsePath(c + QPointF(-s * 1, 2), 13, 17);
    fillPath(p, iris, tone::iris.base);
    fillPath(p, ellipsePath(c + QPointF(-s * 1, 9), 11, 8), tone::iris.light);
    fillPath(p, ellipsePath(c + QPointF(-s * 1, -8), 13, 8), tone::iris.shade);
    fillPath(p, ellipsePath(c + QPointF(-s * 1, 1), 6, 8), ink::eyeDark);
    fillPath(p, ellipsePath(c + QPointF(-s * 1 - 5, -5), 4.5, 4.5), ink::white);
    fillPath(p, ellipsePath(c + QPointF(-s * 1 + 5, 9), 2.2, 2.2), ink::white);
    if (half)
        fillPath(p, QPainterPath(roundRectPath(QRectF(c.x() - w - 2, c.y() - h - 4, 2 * w + 4, h + 4), 2)), tone::skin.base);
    p.restore();
    // Upper lash line (lower when half shut, tilted when cross).
    const double lidY = half ? c.y() + 1 : c.y() - h + 2;
    const double tilt = band == 2 ? 4 : band == 1 ? -2 : 0;
    QPainterPath lash;
    lash.moveTo(c + QPointF(-s * w, lidY - c.y() + 6 - tilt));
    lash.quadTo(c + QPointF(0, lidY - c.y() - (half ? 2 : 4)), c + QPointF(s * (w + 2), lidY - c.y() + 2 + tilt));
    strokePath(p, lash, ink::eyeDark, 4.5);
    strokeLine(p, c + QPointF(s * (w - 2), lidY - c.y() + 2 + tilt), c + QPointF(s * (w + 3.5), lidY - c.y() - 2 + tilt),
               ink::eyeDark, 2.6);
    strokeLine(p, c + QPointF(-s * 10, h + 1), c + QPointF(s * 12, h - 1), tone::skin.shade.darker(115), 2);
}

void drawEyeFrame(QPainter& p, QPointF c, double s, int band, int frame)
{
    switch (frame) {
    case 0:
    case 1:
        drawOpenEye(p, c, s, band, frame == 1);
        break;
    case 2: { // shut: a soft downward curve with lashes
        QPainterPath arc;
        arc.moveTo(c + QPointF(-20, 2));
        arc.quadTo(c + QPointF(0, 12), c + QPointF(20, 2));
        strokePath(p, arc, ink::eyeDark, 4.5);
        strokeLine(p, c + QPointF(s * 18, 4), c + QPointF(s * 24, 1), ink::eyeDark, 3);
        break;
    }
    case 3: { // cheerful: upturned arcs
        QPainterPath arc;
        arc.moveTo(c + QPointF(-19, 8));
        arc.quadTo(c + QPointF(0, -12), c + QPointF(19, 8));
        strokePath(p, arc, ink::eyeDark, 5);
        break;
    }
    default: { // squeezed shut: > <
        QPainterPath v;
        v.moveTo(c + QPointF(s * 17, -10));
        v.lineTo(c + QPointF(-s * 15, 2));
        v.lineTo(c + QPointF(s * 17, 12));
        strokePath(p, v, ink::eyeDark, 4.5);
        break;
    }
    }
}

void drawMouthRow(QPainter& p, int row)
{
    const QPointF c(kCx, 289);
    switch (row) {
    case 0: { // smile, shut
        QPainterPath m;
        m.moveTo(c + QPointF(-12, -3));
        m.quadTo(c + QPointF(0, 8), c + QPointF(12, -3));
        strokePath(p, m, ink::line, 3);
        break;
    }
    case 1: { // smile, open
        QPainterPath m;
        m.moveTo(c + QPointF(-14, -5));
        m.quadTo(c + QPointF(0, -1), c + QPointF(14, -5));
        m.quadTo(c + QPointF(12, 13), c + QPointF(0, 13));
        m.quadTo(c + QPointF(-12, 13), c + QPointF(-14, -5));
        fillPath(p, m, ink::mouthIn);
        fillPath(p, ellipsePath(c + QPointF(0, 9), 8, 4.5), ink::tongue);
        strokePath(p, m, ink::line, 2.6);
        break;
    }
    case 2: // plain, shut
        strokeLine(p, c + QPointF(-8, 1), c + QPointF(8, 1), ink::line, 3);
        break;
    default: { // plain, open
        QPainterPath m = ellipsePath(c + QPointF(0, 2), 7, 7);
        fillPath(p, m, ink::mouthIn);
        fillPath(p, ellipsePath(c + QPointF(0, 6), 4.5, 2.5), ink::tongue);
        strokePath(p, m, ink::line, 2.6);
        break;
    }
    }
}

void drawBlush(QPainter& p)
{
    for (double s : {-1.0, 1.0}) {
        const QPointF c(kCx + s * 38, 254);
        fillPath(p, ellipsePath(c, 22, 8), ink::blush);
        for (int i = -1; i <= 1; ++i)
            strokeLine(p, c + QPointF(i * 8 - 4, 5), c + QPointF(i * 8 + 3, -5), QColor(232, 118, 120), 2);
    }
}

// Bangs: a cap with a jagged fringe that stops above the eyebrows.
QPainterPath fringePath()
{
    QPainterPath cap;
    cap.moveTo(kCx - 94, 196);
    cap.cubicTo(kCx - 110, 40, kCx + 110, 40, kCx + 94, 196);
    const double fringe[][2] = {{86, 214}, {70, 160}, {54, 188}, {36, 150}, {20, 186}, {0, 146},
                                {-18, 188}, {-36, 150}, {-54, 188}, {-70, 160}, {-86, 214}};
    for (const auto& f : fringe)
        cap.lineTo(kCx + f[0], f[1]);
    cap.closeSubpath();
    return cap;
}

// The antenna: one stubborn tuft springing from the crown and curling
// forward over the fringe, on the spot where he answers for it.
void drawAntenna(QPainter& p)
{
    QPainterPath tuft;
    tuft.moveTo(160, 141);
    tuft.cubicTo(172, 110, 152, 84, 130, 86);
    tuft.cubicTo(118, 87, 112, 96, 113, 112);
    tuft.cubicTo(118, 103, 124, 101, 130, 103);
    tuft.cubicTo(140, 106, 144, 122, 150, 141);
    tuft.closeSubpath();
    celFill(p, tuft, tone::ahoge, 3, kLine);
    strokeLine(p, QPointF(160, 124), QPointF(150, 100), tone::ahoge.light, 3);
}

void drawFrontHair(QPainter& p, const BustPose& pose)
{
    const Tone& h = hairTone(pose);
    celFill(p, fringePath(), h, 7, kLine);
    // Angel ring highlight and strand lines.
    QPainterPath ring;
    ring.moveTo(kCx - 70, 104);
    ring.quadTo(kCx, 80, kCx + 70, 104);
    strokePath(p, ring, h.light, 7);
    for (double x : {-50.0, -20.0, 14.0, 44.0})
        strokeLine(p, QPointF(kCx + x * 0.6, 78), QPointF(kCx + x, 150), h.shade, 2.2);
    // Side locks framing the face, outside the eyes and cheeks.
    for (double s : {-1.0, 1.0}) {
        QPainterPath lock;
        lock.moveTo(kCx + s * 72, 150);
        lock.cubicTo(kCx + s * 98, 220, kCx + s * 90, 290, kCx + s * 80, 330);
        lock.cubicTo(kCx + s * 76, 290, kCx + s * 74, 230, kCx + s * 62, 176);
        lock.closeSubpath();
        celFill(p, lock, h, 4, kLine);
    }
    drawAntenna(p);
    if (pose.hair == Hairdo::Ponytail)
        celFill(p, ellipsePath(QPointF(262, 108), 16, 12), tone::ribbon, 3, kLine);
}

// Over the jacket the braid falls on the viewer's right; with it off he
// has thrown it over the other shoulder. Either way it lies where a click
// on it is answered.
void drawBraidOverShoulder(QPainter& p, const BustPose& pose)
{
    const Tone& h = hairTone(pose);
    const double side = pose.garment == Garment::Jacket ? 1 : -1;
    const auto at = [side](double x, double y) { return QPointF(kCx + side * (x - kCx), y); };
    // Plaits alternate left and right, each overlapping the one below.
    for (int i = 8; i >= 0; --i) {
        const double s = i % 2 ? 1 : -1;
        p.save();
        p.translate(at(258 - i * 3.5, 320 + i * 24));
        p.rotate(side * s * 28);
        celFill(p, ellipsePath(QPointF(0, 0), 13, 19), h, 4, kLine);
        strokeLine(p, QPointF(0, -12), QPointF(0, 12), h.shade, 2);
        p.restore();
    }
    celFill(p, polygonPath({at(214, 548), at(244, 548), at(250, 596), at(230, 584), at(210, 596)}), h, 3, kLine);
    celFill(p, roundRectPath(QRectF(at(212, 536), at(246, 550)).normalized(), 4), tone::ribbon, 2, kLine);
}

} // namespace

void drawBust(QPainter& p, const BustPose& pose)
{
    drawBackHair(p, pose);
    drawNeck(p);
    switch (pose.garment) {
    case Garment::Jacket: drawJacketBody(p); break;
    case Garment::Bath:
        drawBathBody(p);
        drawSteam(p);
        break;
    default: drawShirtBody(p); break;
    }
    if (pose.hair == Hairdo::Braid && pose.garment != Garment::Bath)
        drawBraidOverShoulder(p, pose);
    drawEar(p, -1);
    drawEar(p, 1);
    const QPainterPath face = facePath();
    celFill(p, face, tone::skin, 0, kLine);
    // Shadow cast by the fringe, following its points.
    p.save();
    p.setClipPath(face);
    fillPath(p, fringePath().translated(0, 6), tone::skin.shade);
    p.restore();
    for (double s : {-1.0, 1.0}) {
        drawBrow(p, s, pose.eyeBand);
        p.save();
        p.translate(kCx + s * kEyeSpread, kEyeY);
        p.scale(kEyeScaleX, kEyeScaleY);
        drawEyeFrame(p, QPointF(0, 0), s, pose.eyeBand, pose.eyeFrame);
        p.restore();
    }
    strokeLine(p, QPointF(kCx + 2, 258), QPointF(kCx - 2, 263), tone::skin.shade.darker(120), 2.2);
    if (pose.blush)
        drawBlush(p);
    drawMouthRow(p, pose.mouthRow);
    drawFrontHair(p, pose);
}

} // namespace porun::assets
