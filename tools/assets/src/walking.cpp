// The three walking sets (outdoor coat, indoor clothes, night clothes) and
// the indoor set's extra frames for handling, reaching and the window.
#include "figure_canvas.h"
#include "painters.h"
#include "paint_kit.h"

#include <QtMath>

namespace porun::assets {
namespace {

ChibiPose basePose(const Outfit& outfit)
{
    ChibiPose pose;
    pose.outfit = outfit;
    pose.mouth = outfit.garment == Garment::NightClothes ? Mouth::Plain : Mouth::Smile;
    pose.arm = {8, -4};
    pose.metalArm = {8, -4};
    return pose;
}

// Frames 0 to 8: standing and two walking steps facing the viewer, away
// from him, and to the left.
ChibiPose walkPose(const Outfit& outfit, int frame)
{
    ChibiPose pose = basePose(outfit);
    const int group = frame / 3, step = frame % 3;
    pose.facing = group == 0 ? Facing::Front : group == 1 ? Facing::Back : Facing::Left;
    if (step == 0)
        return pose;
    const double s = step == 1 ? 1 : -1;
    pose.bob = 1.2;
    if (pose.facing == Facing::Left) {
        pose.leg = {22 * s, -10 * std::max(0.0, s)};
        pose.metalLeg = {-22 * s, -10 * std::max(0.0, -s)};
        pose.arm = {-26 * s, 18};
        pose.metalArm = {26 * s, 18};
    } else {
        // Towards or away from the viewer: one foot lifts, the arms swing out a little.
        Limb lifted{14, -30};
        (s > 0 ? pose.leg : pose.metalLeg) = lifted;
        pose.arm = {s > 0 ? 4.0 : 20.0, -6};
        pose.metalArm = {s > 0 ? 20.0 : 4.0, -6};
    }
    return pose;
}

// The angle (from hanging down, turning to the figure's metal side in a back
// view) and the telescope length that bring the mechanical hand to `target`
// from the shoulder.
ChibiPose reachTo(ChibiPose pose, QPointF target)
{
    const QPointF shoulder(8.2, -34);
    const QPointF d = target - shoulder;
    const double angle = qRadiansToDegrees(std::atan2(d.x(), d.y()));
    pose.metalArm = {angle, 0};
    pose.metalReach = std::max(0.0, std::hypot(d.x(), d.y()) - 14.5);
    return pose;
}

void drawMagicHand(QPainter& p, QPointF grip, double length)
{
    const QPointF top = grip + QPointF(0, -length);
    celFill(p, capsulePath(grip + QPointF(0, 6), top, 3), tone::brass, 0.8, 0.8);
    celFill(p, roundRectPath(QRectF(grip.x() - 3, grip.y() - 2, 6, 9), 2), tone::ribbon, 1, 0.8);
    QPainterPath claw;
    claw.moveTo(top + QPointF(-6, -8));
    claw.quadTo(top + QPointF(-7, 0), top + QPointF(0, 1));
    claw.quadTo(top + QPointF(7, 0), top + QPointF(6, -8));
    claw.lineTo(top + QPointF(3, -7));
    claw.quadTo(top + QPointF(3, -2), top + QPointF(0, -2));
    claw.quadTo(top + QPointF(-3, -2), top + QPointF(-3, -7));
    claw.closeSubpath();
    celFill(p, claw, tone::steel, 1, 0.9);
}

QImage indoorExtra(int frame, QSize size, const Outfit& outfit)
{
    ChibiPose pose = basePose(outfit);
    switch (frame) {
    case 9: // reaching out to handle something, the hands inside the frame
        pose.facing = Facing::Back;
        pose.arm = {35, 25};
        pose.metalArm = {35, 25};
        return chibiSprite(pose, size);
    case 10: // holding it up to place it
        pose.facing = Facing::Back;
        pose.arm = {120, 30};
        pose.metalArm = {120, 30};
        pose.bob = 1;
        return chibiSprite(pose, size);
    case 11:
    case 12:
    case 13: // the telescoping arm reaches into a shelf row
        pose.facing = Facing::Back;
        pose.arm = {20, 10};
        return chibiSprite(reachTo(pose, QPointF(3, -(size.height() - 6))), size);
    case 14: { // the top row: the magic hand at the end of the arm
        pose.facing = Facing::Back;
        pose.arm = {20, 10};
        const double grip = -130;
        pose = reachTo(pose, QPointF(6, grip));
        return chibiSprite(pose, size, false, [&](QPainter& p, const ChibiLayout& l) {
            drawMagicHand(p, l.metalHand, size.height() - 10 + grip);
        });
    }
    case 15: // taking the coat from the rack before going out
        pose.facing = Facing::Left;
        pose.arm = {150, -20};
        pose.metalArm = {60, 30};
        return chibiSprite(pose, size);
    default:
        return chibiSprite(walkPose(outfit, frame), size);
    }
}

QImage outdoorExtra(int frame, QSize size, const Outfit& outfit)
{
    ChibiPose pose = basePose(outfit);
    pose.facing = Facing::Left;
    if (frame == 9) { // hand on the door knob
        pose.arm = {70, 20};
        return chibiSprite(pose, size);
    }
    if (frame == 10) { // shrugging the coat off at the rack
        pose.arm = {140, 40};
        pose.metalArm = {100, 50};
        pose.mouth = Mouth::Plain;
        return chibiSprite(pose, size);
    }
    return chibiSprite(walkPose(outfit, frame), size);
}

// Night clothes: 6 to 8 face right, 9 to 11 face left.
QImage nightFrame(int frame, QSize size, const Outfit& outfit)
{
    if (frame < 6)
        return chibiSprite(walkPose(outfit, frame), size);
    const bool right = frame < 9;
    return chibiSprite(walkPose(outfit, 6 + (frame - 6) % 3), size, right);
}

// Standing on the bed by the window and hanging something from its top.
QImage windowReach(int frame, QSize size, const Outfit& outfit)
{
    ChibiPose pose = basePose(outfit);
    pose.facing = Facing::Back;
    pose.arm = {frame == 0 ? 40.0 : 150.0, 10};
    const QPointF hook(-20, -(size.height() - (frame == 0 ? 40.0 : 16.0)));
    pose = reachTo(pose, hook);
    return chibiSprite(pose, size, false, [&](QPainter& p, const ChibiLayout& l) {
        if (frame == 0) {
            celFill(p, ellipsePath(l.metalHand + QPointF(0, -7), 4, 5), tone::linen, 1, 0.9);
            strokeLine(p, l.metalHand + QPointF(0, -12), l.metalHand + QPointF(0, -16), ink::line, 0.8);
        }
    });
}

using FramePainter = std::function<QImage(int, QSize, const Outfit&)>;

// Frame f of a set is the picture named prefix + (f + 1), dressed as the
// wardrobe has it.
void addFrame(PainterTable& t, const std::string& name, int f, const FramePainter& frame)
{
    t.pictures[name] = [frame, f](const AssetSpec& entry, Studio&) {
        return frame(f, QSize(entry.width, entry.frameHeight), outfitOf(entry.name));
    };
}

void addSet(PainterTable& t, const char* prefix, int count, const FramePainter& frame)
{
    for (int f = 0; f < count; ++f)
        addFrame(t, prefix + std::to_string(f + 1), f, frame);
}

} // namespace

void addWalkingPainters(PainterTable& t)
{
    addSet(t, "sporun1_", 11, outdoorExtra);
    addSet(t, "sporun2_", 16, indoorExtra);
    addSet(t, "sporun3_", 12, nightFrame);
    addFrame(t, "sporun2_17", 0, windowReach);
    addFrame(t, "sporun2_18", 1, windowReach);
}

} // namespace porun::assets
