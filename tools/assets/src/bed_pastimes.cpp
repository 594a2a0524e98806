// The pastimes on and beside the bed: lying, napping, resting with the cat
// cushion, the bedside yo-yo, sleeping and sitting up, the morning stretches.
#include "cushions.h"
#include "figure_canvas.h"
#include "painters.h"
#include "paint_kit.h"
#include "room_plan.h"
#include "scene_kit.h"

namespace porun::assets {
namespace {

constexpr double kScale = 1.15; // pastime pictures are a little closer than the walking figure

constexpr QRect kA1{540, 252, 140, 248}, kA2{540, 264, 142, 217}, kA5{570, 294, 170, 120};
constexpr QRect kA6{462, 264, 152, 186}, kA8{480, 228, 292, 344}, kUpright{480, 228, 230, 220};
// Tucked in, the quilt reaches over the ends of the sheet turned down over
// the empty bed, outline and all.
constexpr double kSheetLeft = plan::turnedSheet.left() - 1.5, kSheetRight = plan::turnedSheet.right() + 1.5;

// Draws a bold "z" as a filled text path whose baseline starts at `at`; size is truncated to whole
// pixels.
void snore(QPainter& p, QPointF at, double size)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    f.setPixelSize(int(size));
    p.setFont(f);
    QPainterPath z;
    z.addText(at, f, QStringLiteral("z"));
    fillPath(p, z, ink::snore);
}

// ---- 1 and 2: lying on the bed, napping -------------------------------

void lying(QPainter& p, Eyes eyes)
{
    ChibiPose pose = dressedFor("act1");
    pose.eyes = eyes;
    pose.arm = {150, 40};
    pose.metalArm = {150, 40};
    pose.leg = {10, -25};
    // The figure is placed by its head at a fixed spot, with both arms bent the same way.
    const QPointF head(591, 295.3);
    drawChibiByHead(p, pose, head, kScale);
}

void napping(QPainter& p, int frame)
{
    ChibiPose pose = dressedFor("act2");
    pose.eyes = Eyes::Shut;
    pose.mouth = Mouth::Sleep;
    pose.blush = true;
    if (frame == 0) {
        pose.arm = {20, 30};
        pose.metalArm = {20, 30};
    } else {
        pose.arm = {120, 20};
        pose.metalArm = {40, 20};
        pose.leg = {20, 0};
        pose.metalLeg = {-10, 15};
    }
    const QPointF head(frame == 0 ? 596 : 606, 300);
    drawChibiByHead(p, pose, head, kScale, frame == 1, frame == 0 ? -12 : 14);
    // The snore rides with the head: 18 px to its right on frame 0 and 30 px to its left on frame
    // 1.
    snore(p, head + QPointF(frame == 0 ? 18 : -30, -20), 12);
}

// ---- 5: resting with the cushion ----------------------------------------

void resting(QPainter& p, int frame)
{
    ChibiPose pose = dressedFor("act5");
    // Frame 0 awake and smiling, 1 eyes shut and smiling, 2 asleep with a snore.
    pose.eyes = frame == 0 ? Eyes::Open : Eyes::Shut;
    pose.mouth = frame == 2 ? Mouth::Sleep : Mouth::Smile;
    pose.arm = {40, 30};
    pose.metalArm = {160, 20};
    pose.leg = {30, -40};
    const QPointF head(659, 319);
    drawChibiByHead(p, pose, head, kScale, false, 90);
    if (frame == 2)
        snore(p, QPointF(676, 310), 11);
}

// ---- 6: at the bedside with a yo-yo --------------------------------------

void bedside(QPainter& p, Eyes eyes, int armFrame)
{
    ChibiPose pose = dressedFor("act6");
    pose.facing = Facing::Left;
    pose.oneEye = true;
    pose.seated = true;
    pose.eyes = eyes;
    pose.metalArm = {30, 40};
    // armFrame indexes both three-entry tables, so it must be 0, 1 or 2; the string grows 0, 14,
    // 28 px and the yo-yo hangs straight below the hand, 3 px further down.
    const Limb arms[3] = {{40, 70}, {75, 35}, {105, 25}};
    pose.arm = arms[armFrame];
    const double string[3] = {0, 14, 28};
    drawChibiByHead(p, pose, QPointF(564, 288.3), kScale, false, 0, [&](QPainter& q, const ChibiLayout& l) {
        const QPointF hand = l.hand;
        const QPointF yoyo = hand + QPointF(0, string[armFrame] + 3);
        strokeLine(q, hand, yoyo, ink::line, 0.7);
        celFill(q, ellipsePath(yoyo, 3, 3), tone::ribbon, 0.8, 0.8);
        fillPath(q, ellipsePath(yoyo, 1, 1), tone::trim.light);
    });
}

// ---- 8: asleep, and sitting up ------------------------------------------

void quiltOver(QPainter& p, const QPainterPath& shape)
{
    celFill(p, shape, tone::quilt, 3, 1.3);
    p.save();
    p.setClipPath(shape);
    // A checker of 30 px squares on a 36 px grid from (522, 270), reaching x 768 and y 552; the
    // clip to the quilt's outline keeps only the squares inside it, and the outline is stroked
    // after the restore so it lies over them.
    for (int row = 0; row < 8; ++row)
        for (int col = 0; col < 7; ++col)
            if ((row + col) % 2 == 0)
                fillPath(p, roundRectPath(QRectF(522 + col * 36, 270 + row * 36, 30, 30), 4), tone::quiltAlt.base);
    p.restore();
    strokePath(p, shape, ink::line, 1.3);
}

ChibiPose sleeper(int headFrame)
{
    ChibiPose pose = dressedFor("act8");
    pose.eyes = Eyes::Shut;
    pose.mouth = headFrame == 2 ? Mouth::Open : Mouth::Sleep;
    pose.blush = headFrame == 1;
    // Legs stay hidden because the quilt covers the lower body.
    pose.showLegs = false;
    return pose;
}

void asleep(QPainter& p, int headFrame)
{
    const QPointF head(583, 256);
    ChibiPose pose = sleeper(headFrame);
    // The figure comes first, then the quilt over it, then the turned-down sheet band on the
    // quilt's top edge; in any other order the body would show through.
    drawChibiByHead(p, pose, head, kScale);
    QPainterPath quilt;
    quilt.moveTo(kSheetLeft, 286);
    quilt.cubicTo(560, 276, 610, 278, 650, 284);
    quilt.cubicTo(700, 282, 740, 284, kSheetRight, 290);
    quilt.lineTo(768, 548);
    quilt.lineTo(516, 548);
    quilt.closeSubpath();
    quiltOver(p, quilt);
    // A 16 px band across the sheet's full width at y 280, straddling the top of the quilt.
    celFill(p, roundRectPath(QRectF(kSheetLeft, 280, kSheetRight - kSheetLeft, 16), 7), tone::linen, 2.5, 1.3);
    if (headFrame == 2)
        snore(p, QPointF(606, 244), 14);
}

void sittingUp(QPainter& p, Eyes eyes)
{
    ChibiPose pose = sleeper(0);
    pose.eyes = eyes;
    pose.mouth = Mouth::Plain;
    pose.arm = {25, 40};
    pose.metalArm = {25, 40};
    drawChibiByHead(p, pose, QPointF(596, 270.3), kScale);
    // Pushed down on his side only: at the picture's right edge the quilt and
    // its turned-down sheet run on into the sleeping picture around it.
    QPainterPath quilt;
    quilt.moveTo(kSheetLeft, 318);
    quilt.cubicTo(590, 306, 660, 294, 716, 290);
    quilt.lineTo(716, 448);
    quilt.lineTo(kSheetLeft - 1, 448);
    quilt.closeSubpath();
    quiltOver(p, quilt);
    QPainterPath sheet;
    sheet.moveTo(kSheetLeft + 1, 312);
    sheet.cubicTo(590, 298, 660, 284, 716, 280);
    sheet.lineTo(716, 296);
    sheet.cubicTo(660, 300, 590, 312, kSheetLeft + 1, 326);
    sheet.closeSubpath();
    celFill(p, sheet, tone::linen, 2.5, 1.3);
}

// ---- 34: stretches sitting on the bed -----------------------------------

void stretching(QPainter& p, int frame)
{
    const QPointF hip(563, 372);
    // Crossed legs stay still; the upper body moves.
    celFill(p, ellipsePath(hip + QPointF(-9, 6), 13, 6), tone::trousers, 2, 1.1);
    celFill(p, ellipsePath(hip + QPointF(9, 6), 13, 6), tone::trousers, 2, 1.1);
    ChibiPose pose = dressedFor("act10");
    for (double s : {-1.0, 1.0})
        celFill(p, ellipsePath(hip + QPointF(s * 16, 10), 4, 3), feetTone(pose.outfit.feet), 1, 1);
    pose.showLegs = false;
    double lean = 0;
    switch (frame) {
    case 0: pose.arm = pose.metalArm = {25, 40}; break;
    case 1: pose.arm = pose.metalArm = {95, 30}; break;
    // Frames 2 and 3 lean 10° to opposite sides; every frame from 5 on takes the default pose.
    case 2: pose.arm = {165, 0}; pose.metalArm = {150, 10}; lean = -10; break;
    case 3: pose.arm = {150, 10}; pose.metalArm = {165, 0}; lean = 10; break;
    case 4: pose.arm = pose.metalArm = {172, 0}; pose.eyes = Eyes::Squeeze; pose.mouth = Mouth::Open; break;
    default: pose.arm = pose.metalArm = {150, 60}; pose.eyes = Eyes::Shut; pose.mouth = Mouth::Open; break;
    }
    // Rotation happens about the hip, and the 19-unit shift is applied after scaling, so it moves
    // the figure 21.85 px down.
    p.save();
    p.translate(hip);
    p.rotate(lean);
    p.scale(kScale, kScale);
    p.translate(0, 19);
    drawChibi(p, pose);
    p.restore();
}

void addBed(PainterTable& t)
{
    // The act pictures are whole scenes; each sact sheet cuts a small region, given in the same
    // coordinates inside its scene rectangle, from one scene per frame.
    t.pictures["act1"] = [](const AssetSpec&, Studio& s) { return roomScene(s, kA1, [](QPainter& p) { lying(p, Eyes::Open); }); };
    t.pictures["sact1"] = [](const AssetSpec&, Studio& s) {
        std::vector<QImage> f;
        for (Eyes e : {Eyes::Open, Eyes::Shut})
            f.push_back(cut(roomScene(s, kA1, [e](QPainter& p) { lying(p, e); }), kA1, {580, 292, 22, 14}));
        return stackFrames(f);
    };
    t.pictures["act2"] = [](const AssetSpec&, Studio& s) {
        return stackFrames({roomScene(s, kA2, [](QPainter& p) { napping(p, 0); }),
                            roomScene(s, kA2, [](QPainter& p) { napping(p, 1); })});
    };
    t.pictures["act5"] = [](const AssetSpec&, Studio& s) { return roomScene(s, kA5, [](QPainter& p) { resting(p, 0); }); };
    t.pictures["sact5"] = [](const AssetSpec&, Studio& s) {
        std::vector<QImage> f;
        for (int i = 0; i < 3; ++i)
            f.push_back(cut(roomScene(s, kA5, [i](QPainter& p) { resting(p, i); }), kA5, {620, 294, 78, 50}));
        return stackFrames(f);
    };
    t.pictures["sact5b"] = [](const AssetSpec& entry, Studio&) {
        return paintCatCushion(QSize(entry.width, entry.frameHeight), 0.43);
    };
    t.pictures["act6"] = [](const AssetSpec&, Studio& s) { return roomScene(s, kA6, [](QPainter& p) { bedside(p, Eyes::Open, 0); }); };
    t.pictures["sact6a"] = [](const AssetSpec&, Studio& s) {
        std::vector<QImage> f;
        for (Eyes e : {Eyes::Open, Eyes::Shut})
            f.push_back(cut(roomScene(s, kA6, [e](QPainter& p) { bedside(p, e, 0); }), kA6, {548, 286, 12, 12}));
        return stackFrames(f);
    };
    t.pictures["sact6b"] = [](const AssetSpec&, Studio& s) {
        std::vector<QImage> f;
        for (int i = 0; i < 3; ++i)
            f.push_back(cut(roomScene(s, kA6, [i](QPainter& p) { bedside(p, Eyes::Open, i); }), kA6, {530, 296, 54, 60}));
        return stackFrames(f);
    };
    t.pictures["act8"] = [](const AssetSpec&, Studio& s) { return roomScene(s, kA8, [](QPainter& p) { asleep(p, 0); }); };
    t.pictures["sact8a"] = [](const AssetSpec&, Studio& s) {
        std::vector<QImage> f;
        for (int i = 0; i < 3; ++i)
            f.push_back(cut(roomScene(s, kA8, [i](QPainter& p) { asleep(p, i); }), kA8, {546, 228, 74, 56}));
        return stackFrames(f);
    };
    t.pictures["sact8b"] = [](const AssetSpec&, Studio& s) {
        return roomScene(s, kUpright, [](QPainter& p) { sittingUp(p, Eyes::Open); });
    };
    t.pictures["sact8c"] = [](const AssetSpec&, Studio& s) {
        std::vector<QImage> f;
        for (Eyes e : {Eyes::Open, Eyes::Shut})
            f.push_back(cut(roomScene(s, kUpright, [e](QPainter& p) { sittingUp(p, e); }), kUpright, {584, 268, 24, 12}));
        return stackFrames(f);
    };
    // The stretches reuse the bedside scene rectangle.
    t.pictures["act10"] = [](const AssetSpec&, Studio& s) { return roomScene(s, kA6, [](QPainter& p) { stretching(p, 0); }); };
    t.pictures["sact10"] = [](const AssetSpec&, Studio& s) {
        std::vector<QImage> f;
        for (int i = 0; i < 6; ++i)
            f.push_back(cut(roomScene(s, kA6, [i](QPainter& p) { stretching(p, i); }), kA6, {524, 286, 78, 98}));
        return stackFrames(f);
    };
}

} // namespace

void addBedPastimePainters(PainterTable& t)
{
    addBed(t);
}

} // namespace porun::assets
