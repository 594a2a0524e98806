// Porun at the window: kneeling on the bed, opening the shutters and
// looking out.
#include "figure_canvas.h"
#include "painters.h"
#include "paint_kit.h"
#include "room_parts.h"
#include "room_plan.h"
#include "scene_kit.h"

namespace porun::assets {
namespace {

constexpr double kScale = 1.15;
constexpr QRect kA7{530, 128, 94, 191}, kUpper{530, 128, 94, 110};

enum class Look { Waiting, Shutters, HandsOnSill, Leaning, Pointing };

void shutWindow(QPainter& p)
{
    p.drawImage(plan::windowHole.topLeft(), paintShutters(false));
}

void atWindow(QPainter& p, Look look)
{
    ChibiPose pose = dressedFor("act7");
    pose.facing = Facing::Back;
    // Every look keeps both hands above the upper part's lower edge: the
    // looks out of the open window are laid over the whole figure of
    // "act7", and a hand of it left below them would show.
    switch (look) {
    case Look::Waiting: pose.arm = pose.metalArm = {120, 30}; break;
    case Look::Shutters: pose.arm = pose.metalArm = {160, 10}; break;
    case Look::HandsOnSill: pose.arm = pose.metalArm = {150, 20}; break;
    case Look::Leaning: pose.arm = {170, 30}; pose.metalArm = {120, 50}; break;
    case Look::Pointing: pose.arm = {40, 40}; pose.metalArm = {165, 0}; break;
    }
    drawChibiByHead(p, pose, QPointF(577, 199), kScale);
}

} // namespace

void addWindowPastimePainters(PainterTable& t)
{
    t.pictures["act7"] = [](const AssetSpec&, Studio& s) {
        return roomScene(s, kA7, [](QPainter& p) {
            shutWindow(p);
            atWindow(p, Look::Waiting);
        });
    };
    t.pictures["sact7a"] = [](const AssetSpec&, Studio& s) {
        return roomScene(s, kUpper, [](QPainter& p) {
            shutWindow(p);
            atWindow(p, Look::Waiting);
        });
    };
    t.pictures["sact7b"] = [](const AssetSpec&, Studio& s) {
        return roomScene(s, kUpper, [](QPainter& p) {
            shutWindow(p);
            atWindow(p, Look::Shutters);
        });
    };
    // Over the open window: key colour where the sky shows through.
    const std::pair<const char*, Look> looks[] = {{"sact7c", Look::HandsOnSill}, {"sact7d", Look::Leaning}, {"sact7e", Look::Pointing}};
    for (const auto& [name, look] : looks)
        t.pictures[name] = [look](const AssetSpec&, Studio& s) {
            return sceneWithKeyHole(s, kUpper, plan::windowHole, [look](QPainter& p) { atWindow(p, look); });
        };
}

} // namespace porun::assets
