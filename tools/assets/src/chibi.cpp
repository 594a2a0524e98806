/*
 * Paints the small full-figure sprite around the painter's current origin. x is centred on 0 and y
 * grows downward, so a straight leg from the hip at −19 ends near y = 0 and the head centre sits
 * at −54. drawChibi turns the pose into shoulder, hip and head points, builds each limb as a
 * two-segment chain with limbPoints, and paints back to front. The layering changes with facing,
 * and the prop callback is called between layers. It returns where the head and both hands ended
 * up. All shading goes through celFill and the tones from paint_kit.
 */
#include "chibi.h"

#include "paint_kit.h"

#include <QtMath>

#include <array>

namespace porun::assets {
namespace {

constexpr double kShoulderY = -35, kHipY = -19;
constexpr double kThigh = 9.5, kShin = 9, kUpperArm = 7.5, kForearm = 7;
constexpr double kHeadRx = 17.5, kHeadRy = 16;

QPointF dirFor(double degrees, double outward)
{
    // An angle of 0° points straight down, since sin 0 = 0 and cos 0 = 1. The outward factor
    // mirrors x: 90° gives (1, 0) with outward 1 and (−1, 0) with outward −1.
    const double r = qDegreesToRadians(degrees);
    return {outward * std::sin(r), std::cos(r)};
}

struct Segments {
    QPointF root, joint, end;
};

// The lower angle is relative to the upper one: the second segment points along upper + lower. For
// example, upper 0, lower 90, lengths 9.5 and 9 and outward 1 give a joint at root + (0, 9.5) and
// an end at joint + (9, 0).
Segments limbPoints(QPointF root, const Limb& l, double outward, double len1, double len2)
{
    const QPointF joint = root + dirFor(l.upper, outward) * len1;
    return {root, joint, joint + dirFor(l.upper + l.lower, outward) * len2};
}

// ---- legs -------------------------------------------------------------

// Both feet alike, in boots or in stockings as the wardrobe says.
void drawFoot(QPainter& p, QPointF at, const ChibiPose& pose)
{
    // In profile the foot is pushed 2.2 toward the toe and widened from 3.6 to 4.8. Boots add a
    // 6.4 × 5 shaft above the ankle. A Feet value other than stockings or boots paints no foot.
    const Facing f = pose.facing;
    const double dir = f == Facing::Left ? -1 : 0;
    QPainterPath foot = ellipsePath(at + QPointF(dir * 2.2, -1.6), f == Facing::Left ? 4.8 : 3.6, 2.6);
    if (pose.outfit.feet == Feet::Stockings)
        celFill(p, foot, feetTone(Feet::Stockings), 1, 0.9);
    else if (pose.outfit.feet == Feet::Boots)
        celFill(p, foot.united(roundRectPath(QRectF(at.x() - 3.2, at.y() - 6.5, 6.4, 5), 1.5)), feetTone(Feet::Boots), 1.2, 0.9);
}

// Both legs are clothed alike, trousers or pyjamas to the feet: the
// mechanical leg is covered as the other one is.
void drawLeg(QPainter& p, const ChibiPose& pose, QPointF hip, const Limb& limb, double outward)
{
    const Segments s = limbPoints(hip, limb, outward, kThigh, kShin);
    // The thigh tapers from 6.6 to 6 and the shin from 6 to 5.4. The shin stops 2 short of the end
    // so that the foot drawn after it overlaps it.
    const QPainterPath whole = taperPath(s.root, s.joint, 6.6, 6).united(taperPath(s.joint, s.end + QPointF(0, -2), 6, 5.4));
    celFill(p, whole, pose.outfit.garment == Garment::NightClothes ? tone::pajama : tone::trousers, 1.2, 0.9);
    drawFoot(p, s.end, pose);
}

// ---- arms -------------------------------------------------------------

// The mechanical forearm drawn out: three nested tubes with brass collars.
void drawTelescope(QPainter& p, QPointF from, QPointF to)
{
    const double widths[3] = {4.4, 3.5, 2.7};
    for (int i = 0; i < 3; ++i) {
        // Each tube spans one third of the way, from from to to, and the tubes narrow by width.
        // Each collar is 2 units long from the tube's start, or the whole tube when the tube is
        // shorter than 2. For example, a tube 4 long gets a collar over half of it.
        const QPointF a = from + (to - from) * (i / 3.0), b = from + (to - from) * ((i + 1) / 3.0);
        celFill(p, capsulePath(a, b, widths[i]), tone::steel, 0.8, 0.8);
        celFill(p, capsulePath(a, a + (b - a) * (2.0 / std::max(2.0, std::hypot(b.x() - a.x(), b.y() - a.y()))), widths[i] + 1.2),
                tone::brass, 0.4, 0.7);
    }
}

// Both arms are in long sleeves with gloved hands, so the mechanical one
// shows only when its forearm telescopes out of the cuff.
void drawArm(QPainter& p, const ChibiPose& pose, QPointF shoulder, const Limb& limb, double outward, bool metal,
             QPointF* handOut)
{
    // Only the metal arm telescopes, and its forearm grows by metalReach.
    const double reach = metal ? pose.metalReach : 0;
    const Segments s = limbPoints(shoulder, limb, outward, kUpperArm, kForearm + reach);
    const Garment c = pose.outfit.garment;
    const double len = kForearm + reach;
    // With reach, the cuff sits 5 units past the elbow. Without reach, it sits at 80 % of the
    // forearm. For example, reach 6 gives len 13, which puts the cuff at 5/13 of the way, leaving
    // 8 units of telescope. The telescope is painted first so that the sleeve covers its root.
    const QPointF cuff = s.joint + (s.end - s.joint) * (reach > 0 ? 5.0 / len : 0.8);
    if (reach > 0)
        drawTelescope(p, cuff, s.end);
    celFill(p, taperPath(s.root, s.joint, 5.6, 5).united(taperPath(s.joint, cuff, 5, 4.8)), garmentTone(c), 1.2, 0.9);
    // The cuff band runs on past the cuff by a tenth of the elbow-to-cuff distance.
    if (c == Garment::TravelCoat || c == Garment::Jacket) // the coat's gold cuff, the shirt's cuff under the jacket
        celFill(p, capsulePath(cuff, cuff + (cuff - s.joint) * 0.1, 5.2), c == Garment::Jacket ? tone::shirt : tone::trim,
                0.6, 0.8);
    if (c == Garment::Shirt) // the blouse's puffed shoulder
        celFill(p, ellipsePath(s.root + (s.joint - s.root) * 0.3, 3.9, 4.3), tone::shirt, 1.2, 0.9);
    celFill(p, ellipsePath(s.end, 2.7, 2.7), tone::glove, 0.8, 0.9);
    *handOut = s.end;
}

// ---- torso ------------------------------------------------------------

// The long travel coat, flaring to the knees, with gold trim and buttons.
void drawTravelCoat(QPainter& p, const ChibiPose& pose, double half, double top, double hip)
{
    // Seated, the hem drops only 4 below the hip instead of 11. The sides flare 3 units wider than
    // the shoulders at the hem.
    const double hem = pose.seated ? hip + 4 : hip + 11;
    QPainterPath coat;
    coat.moveTo(-half + 1, top);
    coat.lineTo(half - 1, top);
    coat.quadTo(half + 1, hip - 4, half + 4, hem);
    coat.lineTo(-half - 4, hem);
    coat.quadTo(-half - 1, hip - 4, -half + 1, top);
    celFill(p, coat, tone::coat, 2.2, 1);
    p.fillRect(QRectF(-half - 4, hem - 2.2, 2 * half + 8, 2.2), tone::trim.base);
    // Front view gets a centre line, three buttons 4.5 apart and a collar diamond. Profile gets a
    // trimmed front edge. Back view gets only a vent from the hip down.
    if (pose.facing == Facing::Front) {
        strokeLine(p, QPointF(0, top + 3), QPointF(0, hem - 2), tone::coat.shade, 1);
        for (int i = 0; i < 3; ++i)
            fillPath(p, ellipsePath(QPointF(2.2, top + 4 + i * 4.5), 1, 1), tone::trim.light);
        celFill(p, polygonPath({{-5, top}, {0, top + 4}, {5, top}, {0, top - 1}}), tone::trim, 0.8, 0.8);
    } else if (pose.facing == Facing::Left) {
        strokeLine(p, QPointF(-half + 2, top + 3), QPointF(-half, hem - 2), tone::trim.base, 1.2);
    } else {
        strokeLine(p, QPointF(0, hip - 2), QPointF(0, hem - 2), tone::coat.shade, 1.2);
    }
}

// The short jacket, over the shirt down to the hips: open at the collar on
// the shirt and its ribbon, held by one brass clasp.
void drawJacket(QPainter& p, const ChibiPose& pose, double half, double top, double hip)
{
    // The jacket ends 1.5 below the hip. In front, an 8-deep V shows the shirt, with the clasp
    // just below it.
    const double hem = hip + 1.5;
    celFill(p, roundRectPath(QRectF(-half - 0.5, top, 2 * half + 1, hem - top), 3), tone::jacket, 2, 1);
    if (pose.facing == Facing::Front) {
        celFill(p, polygonPath({{-4.5, top}, {4.5, top}, {0, top + 8}}), tone::shirt, 0.5, 0.8);
        strokeLine(p, QPointF(0, top + 8), QPointF(0, hem - 0.5), tone::jacket.shade, 1);
        celFill(p, roundRectPath(QRectF(-2, top + 9.5, 4, 2), 0.8), tone::brass, 0.4, 0.7);
    } else if (pose.facing == Facing::Left) {
        strokeLine(p, QPointF(-half + 1.5, top + 5), QPointF(-half + 1, hem - 0.5), tone::jacket.shade, 1);
    } else {
        strokeLine(p, QPointF(0, top + 6), QPointF(0, hem - 0.5), tone::jacket.shade, 1);
    }
}

void drawTorso(QPainter& p, const ChibiPose& pose, double bob)
{
    const bool side = pose.facing == Facing::Left;
    const double half = side ? 6.5 : 8.5;
    // Everything shifts with bob. At bob 0, top is −36 and hip is −19; the shirt ends at −22, and
    // the trouser seat runs from −23 down to −14.
    const double top = kShoulderY - 1 + bob, hip = kHipY + bob;
    const Garment c = pose.outfit.garment;
    // The coat hides both the shirt and the ribbon, so the function returns here.
    if (c == Garment::TravelCoat) {
        drawTravelCoat(p, pose, half, top, hip);
        return;
    }
    const Tone& cloth = c == Garment::NightClothes ? tone::pajama : tone::shirt;
    const double waist = c == Garment::NightClothes ? hip + 1 : hip - 3;
    QPainterPath body = roundRectPath(QRectF(-half, top, 2 * half, waist - top + 1), 3.5);
    celFill(p, body, cloth, 2, 1);
    if (c == Garment::NightClothes) {
        // Vertical stripes every 4 units across the pyjama top.
        for (double x = -half + 3; x < half; x += 4)
            strokeLine(p, QPointF(x, top + 2), QPointF(x, waist - 1), tone::pajama.light, 1);
        if (pose.facing == Facing::Front)
            for (int i = 0; i < 3; ++i)
                fillPath(p, ellipsePath(QPointF(0, top + 4 + i * 4), 0.9, 0.9), tone::linen.base);
        return;
    }
    // The trousers' seat and, in front, the red ribbon at the collar.
    const QPainterPath seat = roundRectPath(QRectF(-half + 0.5, waist - 1, 2 * half - 1, hip - waist + 6), 2);
    celFill(p, seat, tone::trousers, 1.5, 1);
    p.fillRect(QRectF(-half + 1, waist - 1, 2 * half - 2, 1.6), tone::trousers.shade);
    // The jacket goes over the shirt and seat, and the ribbon is painted after it so that it shows
    // in the jacket's opening.
    if (c == Garment::Jacket)
        drawJacket(p, pose, half, top, hip);
    if (pose.facing == Facing::Front) {
        celFill(p, polygonPath({{0, top + 2}, {-4, top}, {-4, top + 4.5}}), tone::ribbon, 0.6, 0.8);
        celFill(p, polygonPath({{0, top + 2}, {4, top}, {4, top + 4.5}}), tone::ribbon, 0.6, 0.8);
        celFill(p, ellipsePath(QPointF(0, top + 2), 1.4, 1.4), tone::ribbon, 0, 0.8);
    } else if (side) {
        celFill(p, polygonPath({{-half + 0.5, top + 1}, {-half - 3, top + 5}, {-half + 1, top + 5}}), tone::ribbon, 0.5, 0.8);
    }
}

// ---- hair -------------------------------------------------------------

void drawBraid(QPainter& p, QPointF from, QPointF to)
{
    const int n = 5;
    // Five lobes evenly spaced from from to to, nudged alternately 0.7 left and right to suggest
    // the plait. The ribbon and the tuft go at the to end.
    for (int i = 0; i < n; ++i) {
        const QPointF c = from + (to - from) * ((i + 0.5) / n);
        QPainterPath seg = ellipsePath(c + QPointF(i % 2 ? 0.7 : -0.7, 0), 3.3, 2.7);
        celFill(p, seg, tone::hair, 1, 0.8);
    }
    celFill(p, roundRectPath(QRectF(to.x() - 2.6, to.y() - 0.5, 5.2, 2.2), 0.8), tone::ribbon, 0.5, 0.7);
    celFill(p, polygonPath({to + QPointF(-2.5, 1.5), to + QPointF(2.5, 1.5), to + QPointF(0.5, 6)}), tone::hair, 0.6, 0.8);
}

void drawAntenna(QPainter& p, QPointF top, double lean)
{
    // The root stays fixed and lean shifts only the upper control points, so the tuft bends
    // sideways without moving on the head.
    QPainterPath tuft;
    tuft.moveTo(top + QPointF(-2, 2));
    tuft.cubicTo(top + QPointF(-1 + lean, -6), top + QPointF(6 + lean, -9), top + QPointF(7 + lean, -5));
    tuft.cubicTo(top + QPointF(5 + lean, -7), top + QPointF(1 + lean, -4), top + QPointF(2, 2));
    tuft.closeSubpath();
    celFill(p, tuft, tone::hair, 0.8, 0.9);
}

void drawBackHair(QPainter& p, const ChibiPose& pose, QPointF c)
{
    // Loose hair hangs from 2 above the head centre to 26 below it. In profile its left edge is at
    // −8, so it shows only behind the head. Seen from the back, the ponytail is painted by
    // drawChibiHead instead.
    if (pose.outfit.hair == Hairdo::Down) {
        const bool side = pose.facing == Facing::Left;
        QPainterPath mass;
        const double l = side ? -8 : -kHeadRx - 1.5, r = kHeadRx + 1.5;
        mass.moveTo(c + QPointF(l, -2));
        mass.lineTo(c + QPointF(r, -2));
        mass.quadTo(c + QPointF(r + 2, 20), c + QPointF(r - 4, 26));
        mass.lineTo(c + QPointF(l + 4, 26));
        mass.quadTo(c + QPointF(l - 2, 20), c + QPointF(l, -2));
        celFill(p, mass, tone::hair, 2, 1);
    } else if (pose.outfit.hair == Hairdo::Ponytail && pose.facing != Facing::Back) {
        const double s = pose.facing == Facing::Left ? 1 : 1;
        QPainterPath tail;
        tail.moveTo(c + QPointF(10 * s, -12));
        tail.cubicTo(c + QPointF(26 * s, -10), c + QPointF(24 * s, 10), c + QPointF(18 * s, 18));
        tail.cubicTo(c + QPointF(18 * s, 6), c + QPointF(16 * s, -2), c + QPointF(8 * s, -6));
        tail.closeSubpath();
        celFill(p, tail, tone::hair, 1.5, 1);
    }
}

} // namespace

// ---- head -------------------------------------------------------------

namespace {

void drawEye(QPainter& p, QPointF c, double w, Eyes e, double squeezeDir)
{
    // The eye height is fixed at 6.4; only the width varies between near and far eyes.
    const double h = 6.4;
    switch (e) {
    case Eyes::Open:
    case Eyes::Half: {
        celFill(p, ellipsePath(c, w / 2, h / 2), {ink::white, ink::white, ink::white}, 0, 0);
        fillPath(p, ellipsePath(c + QPointF(0, 0.3), w * 0.47, h * 0.48), tone::iris.base);
        fillPath(p, ellipsePath(c + QPointF(0, 1.5), w * 0.38, h * 0.26), tone::iris.light);
        fillPath(p, ellipsePath(c + QPointF(0, -0.4), w * 0.24, h * 0.27), ink::eyeDark);
        fillPath(p, ellipsePath(c + QPointF(-w * 0.14, -h * 0.16), 1.0, 1.0), ink::white);
        // For a half-shut eye, skin covers the upper half of the eye, and the lid line then moves
        // down to the eye's centre.
        if (e == Eyes::Half)
            fillPath(p, QPainterPath(roundRectPath(QRectF(c.x() - w / 2 - 0.5, c.y() - h / 2 - 1, w + 1, h / 2 + 1), 1)),
                     tone::skin.base);
        const double lidY = e == Eyes::Half ? c.y() : c.y() - h / 2 + 0.3;
        strokeLine(p, QPointF(c.x() - w / 2 - 0.5, lidY + 0.5), QPointF(c.x() + w / 2 + 0.5, lidY + 0.1), ink::eyeDark, 1.1);
        break;
    }
    case Eyes::Shut: {
        QPainterPath arc;
        arc.moveTo(c + QPointF(-w / 2, 0));
        arc.quadTo(c + QPointF(0, 2.2), c + QPointF(w / 2, 0));
        strokePath(p, arc, ink::eyeDark, 1.2);
        break;
    }
    case Eyes::Happy: {
        QPainterPath arc;
        arc.moveTo(c + QPointF(-w / 2, 1.2));
        arc.quadTo(c + QPointF(0, -3), c + QPointF(w / 2, 1.2));
        strokePath(p, arc, ink::eyeDark, 1.3);
        break;
    }
    case Eyes::Squeeze: {
        QPainterPath v;
        // squeezeDir mirrors the chevron: the tip goes to +w/2·squeezeDir, so with 1 on the left
        // eye and −1 on the right, both tips point toward the nose.
        v.moveTo(c + QPointF(-w / 2 * squeezeDir, -2));
        v.lineTo(c + QPointF(w / 2 * squeezeDir, 0));
        v.lineTo(c + QPointF(-w / 2 * squeezeDir, 2));
        strokePath(p, v, ink::eyeDark, 1.2);
        break;
    }
    }
}

void drawMouth(QPainter& p, QPointF c, Mouth m)
{
    switch (m) {
    case Mouth::Smile: {
        QPainterPath arc;
        arc.moveTo(c + QPointF(-2.2, -0.5));
        arc.quadTo(c + QPointF(0, 1.6), c + QPointF(2.2, -0.5));
        strokePath(p, arc, ink::line, 0.9);
        break;
    }
    case Mouth::Plain:
        strokeLine(p, c + QPointF(-1.6, 0), c + QPointF(1.6, 0), ink::line, 0.9);
        break;
    case Mouth::Open: {
        QPainterPath o;
        o.moveTo(c + QPointF(-2.3, -0.8));
        o.quadTo(c + QPointF(0, -1.4), c + QPointF(2.3, -0.8));
        o.quadTo(c + QPointF(0, 3.6), c + QPointF(-2.3, -0.8));
        // The inside and tongue are filled first and the outline is stroked last, so the edge
        // stays crisp.
        fillPath(p, o, ink::mouthIn);
        fillPath(p, ellipsePath(c + QPointF(0, 1.2), 1.2, 0.7), ink::tongue);
        strokePath(p, o, ink::line, 0.7);
        break;
    }
    case Mouth::Chew:
        // Chewing shows a shaded bulge in one cheek and a slanted line.
        fillPath(p, ellipsePath(c + QPointF(-2.5, -0.4), 1.6, 1.2), tone::skin.shade);
        strokeLine(p, c + QPointF(-1.4, 0), c + QPointF(1.4, 0.4), ink::line, 0.9);
        break;
    case Mouth::Sleep:
        strokePath(p, ellipsePath(c, 0.9, 0.7), ink::line, 0.8);
        break;
    }
}

QPainterPath bangsPath(QPointF c, double shift)
{
    // A dome runs from ear to ear with its control points up at −18. The zigzag then returns from
    // right to left, with points at −5 and −6.5 and notches between them. shift moves the whole
    // fringe sideways in profile.
    QPainterPath b;
    b.moveTo(c + QPointF(-kHeadRx - 0.5 + shift, 2));
    b.cubicTo(c + QPointF(-kHeadRx - 1 + shift, -18), c + QPointF(kHeadRx + 1 + shift, -18),
              c + QPointF(kHeadRx + 0.5 + shift, 2));
    const double pts[][2] = {{15, 1}, {12, -5}, {8, -1.5}, {4, -6.5}, {0, -2.5}, {-4, -6.5}, {-8, -1.5}, {-12, -5}, {-15, 1}};
    for (const auto& pt : pts)
        b.lineTo(c + QPointF(pt[0] + shift, pt[1]));
    b.closeSubpath();
    return b;
}

} // namespace

void drawChibiHead(QPainter& p, const ChibiPose& pose, QPointF c)
{
    const Facing f = pose.facing;
    // From behind, only hair, the nape shadow clipped to the head, strands, a shine, both ears,
    // the ponytail and the antenna are drawn. No face is drawn.
    if (f == Facing::Back) {
        QPainterPath head = ellipsePath(c, kHeadRx + 0.5, kHeadRy);
        celFill(p, head, tone::hair, 2.5, 1);
        fillPath(p, ellipsePath(c + QPointF(0, 9), kHeadRx - 3, 5).intersected(head), tone::hair.shade);
        for (double x : {-10.0, -4.0, 4.0, 10.0})
            strokeLine(p, c + QPointF(x * 0.5, -13), c + QPointF(x, 6), tone::hair.shade, 0.8);
        QPainterPath shine;
        shine.moveTo(c + QPointF(-10, -9));
        shine.quadTo(c + QPointF(0, -14), c + QPointF(10, -9));
        strokePath(p, shine, tone::hair.light, 1.6);
        celFill(p, ellipsePath(c + QPointF(-kHeadRx + 1, 5), 2.6, 4), tone::skin, 0.5, 0.8);
        celFill(p, ellipsePath(c + QPointF(kHeadRx - 1, 5), 2.6, 4), tone::skin, 0.5, 0.8);
        if (pose.outfit.hair == Hairdo::Ponytail) {
            celFill(p, ellipsePath(c + QPointF(0, -6), 4, 3), tone::ribbon, 0.8, 0.8);
            QPainterPath tail;
            tail.moveTo(c + QPointF(-3, -5));
            tail.cubicTo(c + QPointF(-7, 8), c + QPointF(-3, 20), c + QPointF(1, 26));
            tail.cubicTo(c + QPointF(5, 18), c + QPointF(6, 6), c + QPointF(3, -5));
            tail.closeSubpath();
            celFill(p, tail, tone::hair, 1.5, 1);
        }
        drawAntenna(p, c + QPointF(-1, -kHeadRy + 1), pose.headTilt * 0.1);
        return;
    }
    const bool side = f == Facing::Left;
    // In profile the face and fringe move 3 units toward the viewer's left.
    const double shift = side ? -3.0 : 0.0;
    // Hair behind the face.
    celFill(p, ellipsePath(c + QPointF(side ? 2 : 0, -1), kHeadRx + 0.5, kHeadRy), tone::hair, 2, 1);
    // Face with a soft chin.
    QPainterPath face;
    const QPointF fc = c + QPointF(shift, 1.5);
    face.moveTo(fc + QPointF(-14.5, -6));
    face.cubicTo(fc + QPointF(-15, 6), fc + QPointF(-7, 13.5), fc + QPointF(side ? -3 : 0, 13.5));
    face.cubicTo(fc + QPointF(7, 13.5), fc + QPointF(15, 6), fc + QPointF(14.5, -6));
    face.lineTo(fc + QPointF(0, -14));
    face.closeSubpath();
    celFill(p, face, tone::skin, 1.2, 1);
    // Eyes, blush and mouth.
    const double eyeY = c.y() + 3.2;
    // In profile the near eye is full width at −9.5. The far eye is narrower, 3.4 at +1, and is
    // left out when oneEye is set.
    if (side) {
        drawEye(p, QPointF(c.x() - 9.5, eyeY), 4.6, pose.eyes, 1);
        if (!pose.oneEye)
            drawEye(p, QPointF(c.x() + 1, eyeY), 3.4, pose.eyes, -1);
    } else {
        drawEye(p, QPointF(c.x() - 6.5, eyeY), 4.6, pose.eyes, 1);
        drawEye(p, QPointF(c.x() + 6.5, eyeY), 4.6, pose.eyes, -1);
    }
    if (pose.blush) {
        // Both cheeks, the far one nearer the nose in profile. The offsets get
        // an array of their own: a list chosen inside the loop header would
        // not outlive it.
        const std::array<double, 2> cheeks = side ? std::array<double, 2>{-10, 2} : std::array<double, 2>{-10, 10};
        for (double x : cheeks)
            fillPath(p, ellipsePath(QPointF(c.x() + x, eyeY + 5), 2.8, 1.5), ink::blush);
    }
    // The mouth sits 11 below the head centre, 6 to the left in profile.
    drawMouth(p, QPointF(c.x() + (side ? -6 : 0), c.y() + 11), pose.mouth);
    // Bangs, side locks, antenna.
    celFill(p, bangsPath(c, shift), tone::hair, 1.6, 1);
    fillPath(p, ellipsePath(c + QPointF(shift - 4, -9), 5, 1.4), tone::hair.light);
    // s = −1 and +1 are the two side locks. In profile only the +1 lock, at the back of the head,
    // is drawn.
    for (double s : {-1.0, 1.0}) {
        if (side && s < 0)
            continue;
        QPainterPath lock;
        const QPointF root = c + QPointF(s * 15.5 + (side ? 2 : 0), -3);
        lock.moveTo(root + QPointF(-2.5 * s, 0));
        lock.quadTo(root + QPointF(1.5 * s, 8), root + QPointF(0.5 * s, 14));
        lock.quadTo(root + QPointF(3 * s, 6), root + QPointF(2.5 * s, 0));
        lock.closeSubpath();
        celFill(p, lock, tone::hair, 0.8, 0.9);
    }
    if (pose.outfit.hair == Hairdo::Ponytail)
        celFill(p, ellipsePath(c + QPointF(side ? 13 : 11, -9), 3.2, 2.6), tone::ribbon, 0.6, 0.8);
    // The lean is a tenth of headTilt; for example, a tilt of 20 leans the tuft 2 units.
    drawAntenna(p, c + QPointF(shift, -kHeadRy + 1), pose.headTilt * 0.1);
}

// A default pose whose outfit comes from outfitOf for that picture name.
ChibiPose dressedFor(std::string_view picture)
{
    ChibiPose pose;
    pose.outfit = outfitOf(picture);
    return pose;
}

ChibiLayout drawChibi(QPainter& p, const ChibiPose& pose, const PropPainter& props)
{
    ChibiLayout out;
    // Positive bob lifts the whole figure, since y grows downward.
    const double bob = -pose.bob;
    const Facing f = pose.facing;
    const bool side = f == Facing::Left;
    const QPointF headC(side ? -1 : 0, -54 + bob);
    out.head = headC;
    // In front his right (metal) side is on the viewer's left; from behind on the right.
    const double metalSide = f == Facing::Front ? -1 : 1;
    const QPointF metalShoulder = side ? QPointF(1.5, kShoulderY + 1 + bob) : QPointF(metalSide * 8.2, kShoulderY + 1 + bob);
    const QPointF shoulder = side ? QPointF(0, kShoulderY + 1 + bob) : QPointF(-metalSide * 8.2, kShoulderY + 1 + bob);
    const QPointF metalHip = side ? QPointF(-0.5, kHipY + bob) : QPointF(-metalSide * 4.5, kHipY + bob);
    const QPointF hip = side ? QPointF(1, kHipY + bob) : QPointF(metalSide * 4.5, kHipY + bob);
    // Seated figures bend the thighs forward (towards the viewer in front view: drawn short).
    auto legLimb = [&](Limb l) {
        if (pose.seated && side)
            return Limb{l.upper + 80, l.lower - 80};
        return l;
    };
    // Profile faces left, so positive angles swing limbs toward negative x.
    const double sideOut = side ? -1 : 1;

    p.save();
    p.translate(0, 0);
    // Loose hair and ponytail go behind everything else.
    if (f != Facing::Back && pose.showHead)
        drawBackHair(p, pose, headC);
    QPointF metalHand, hand;
    // In profile the far metal arm is painted before any leg or the torso, so the body hides its
    // shoulder.
    if (side) {
        drawArm(p, pose, metalShoulder, pose.metalArm, sideOut, true, &metalHand);
        if (pose.showLegs)
            drawLeg(p, pose, hip, legLimb(pose.leg), sideOut);
    } else if (pose.showLegs) {
        drawLeg(p, pose, metalHip, legLimb(pose.metalLeg), metalSide * -1);
        drawLeg(p, pose, hip, legLimb(pose.leg), metalSide);
    }
    // In profile the near leg comes in front of the shirt, but the travel
    // coat's skirt hangs in front of both thighs.
    const bool nearLegOverBody = side && pose.showLegs && pose.outfit.garment != Garment::TravelCoat;
    // Under the travel coat the near leg goes behind the torso, so the coat's skirt covers it.
    if (side && pose.showLegs && !nearLegOverBody)
        drawLeg(p, pose, metalHip, legLimb(pose.metalLeg), sideOut);
    // The neck runs from 12 below the head centre to the shoulder line, under the torso's collar.
    if (pose.showHead && f != Facing::Back)
        celFill(p, capsulePath(headC + QPointF(side ? 1 : 0, 12), QPointF(side ? 0.5 : 0, kShoulderY + bob), 6.5), tone::skin, 1, 0.9);
    drawTorso(p, pose, bob);
    if (nearLegOverBody)
        drawLeg(p, pose, metalHip, legLimb(pose.metalLeg), sideOut);
    // The braids are drawn after the torso so that they hang over the back: beside the head in
    // profile, and down the middle from behind.
    if (side && pose.outfit.hair == Hairdo::Braid)
        drawBraid(p, headC + QPointF(13, 2), headC + QPointF(12, 26));
    if (f == Facing::Back && pose.outfit.hair == Hairdo::Braid)
        drawBraid(p, headC + QPointF(0, 10), headC + QPointF(0, 33));
    if (f == Facing::Back && pose.outfit.hair == Hairdo::Down) {
        QPainterPath mass = roundRectPath(QRectF(headC.x() - kHeadRx, headC.y(), 2 * kHeadRx, 27), 8);
        celFill(p, mass, tone::hair, 2, 1);
    }
    // In front and back views both arms go over the torso and under the head.
    if (!side) {
        drawArm(p, pose, metalShoulder, pose.metalArm, metalSide, true, &metalHand);
        drawArm(p, pose, shoulder, pose.arm, -metalSide, false, &hand);
    }
    if (pose.showHead)
        drawChibiHead(p, pose, headC);
    out.metalHand = metalHand;
    // In profile the prop is given the hand computed without telescope reach. It is painted before
    // the near arm, so the arm covers what is held.
    if (side) {
        // The near arm is drawn last, over whatever he holds.
        ChibiLayout partial = out;
        limbPoints(shoulder, pose.arm, sideOut, kUpperArm, kForearm);
        partial.hand = limbPoints(shoulder, pose.arm, sideOut, kUpperArm, kForearm).end;
        if (props)
            props(p, partial);
        drawArm(p, pose, shoulder, pose.arm, sideOut, false, &hand);
    } else {
        out.hand = hand;
        if (props)
            props(p, out);
    }
    // The final hand is the glove centre from drawArm. In front and back views, props received
    // this same value.
    out.hand = hand;
    p.restore();
    return out;
}

} // namespace porun::assets
