// Meals at the table: the eight dishes on their plates bite by bite, Porun
// eating them, his breaks, and his chewing mouth.
#include "painters.h"
#include "paint_kit.h"
#include "table_scene.h"

namespace porun::assets {
namespace {

using namespace table;

// The plate centre in scene coordinates; every dish, the cup and the cutlery are placed relative
// to it.
const QPointF kPlate(285, 528);

// ---- the dishes ---------------------------------------------------------

void plate(QPainter& p, double rx = 26, double ry = 11)
{
    // The inner ring sits 5 and 3 pixels inside the rim's radii.
    celFill(p, ellipsePath(kPlate, rx, ry), tone::linen, 2, 1.1);
    strokePath(p, ellipsePath(kPlate, rx - 5, ry - 3), tone::linen.shade, 1);
}

// Drawn only in break frames, to the right of the plate.
void cupOfWater(QPainter& p)
{
    celFill(p, roundRectPath(QRectF(307, 512, 9, 13), 2), tone::glass, 1.5, 1);
    p.fillRect(QRectF(308, 517, 7, 7), tone::glass.light);
}

// Only curry passes true; the other dishes get a fork-like head.
void cutlery(QPainter& p, bool spoon)
{
    strokeLine(p, QPointF(256, 540), QPointF(264, 520), tone::steel.shade, 2);
    celFill(p, spoon ? ellipsePath(QPointF(265, 518), 2.5, 3.5) : roundRectPath(QRectF(263, 514, 4, 6), 1), tone::steel, 0.6, 0.8);
}

// How much of a dish is left after `bites` of `total`.
double left(int bites, int total)
{
    // Clamps at zero. For example, left(1, 3) ≈ 0.67, left(3, 3) = 0, and left(4, 3) is held at 0
    // instead of going negative.
    return std::max(0.0, 1.0 - double(bites) / total);
}

void sandwich(QPainter& p, int bites)
{
    plate(p);
    // One piece goes per bite, and the min keeps the count from going negative past three bites.
    const int pieces = 3 - std::min(bites, 3);
    for (int i = 0; i < pieces; ++i) {
        const QPointF c = kPlate + QPointF(-12 + i * 12, -2 + (i % 2) * 2);
        celFill(p, polygonPath({c + QPointF(-8, 4), c + QPointF(8, 4), c + QPointF(0, -8)}), tone::woodPale, 1, 1);
        p.fillRect(QRectF(c.x() - 6, c.y() + 1, 12, 2), tone::leaf.base);
        p.fillRect(QRectF(c.x() - 5, c.y() - 1, 10, 1.5), tone::ribbon.light);
    }
    // Once the last piece is gone, only crumbs remain.
    if (pieces == 0)
        for (int i = 0; i < 4; ++i)
            fillPath(p, ellipsePath(kPlate + QPointF(-8 + i * 5, (i % 2) * 2), 1, 1), tone::woodPale.shade);
}

void curry(QPainter& p, int bites)
{
    plate(p);
    const double l = left(bites, 3);
    if (l > 0) {
        // Both radii scale with sqrt(l), so the area shrinks in step with what is left. After one
        // bite, for example, 14 * 0.816 + 1 ≈ 12.4. The + 1 keeps a small blob even as l nears
        // zero.
        celFill(p, ellipsePath(kPlate + QPointF(-6, -1), 14 * std::sqrt(l) + 1, 6 * std::sqrt(l) + 1), tone::linen, 1, 0.8);
        celFill(p, ellipsePath(kPlate + QPointF(8, 0), 13 * std::sqrt(l) + 1, 6 * std::sqrt(l) + 1),
                {{204, 130, 50}, {170, 100, 36}, {232, 170, 90}}, 1.5, 0.9);
        fillPath(p, ellipsePath(kPlate + QPointF(6, -1), 2.5 * l + 0.5, 1.8), tone::quiltAlt.base);
    } else {
        // An empty plate keeps only a sauce ring.
        strokePath(p, ellipsePath(kPlate + QPointF(4, 0), 10, 3), QColor(204, 150, 90), 1);
    }
    cutlery(p, true);
}

void spaghetti(QPainter& p, int bites)
{
    plate(p);
    const double l = left(bites, 3);
    if (l > 0) {
        const QPointF c = kPlate + QPointF(0, -2);
        celFill(p, ellipsePath(c, 17 * std::sqrt(l) + 1, 7 * std::sqrt(l) + 1), {{244, 214, 130}, {214, 180, 96}, {252, 236, 180}}, 1.5, 0.9);
        for (int i = 0; i < 3; ++i)
            strokePath(p, ellipsePath(c + QPointF(-4 + i * 4, 0), 6 * l + 1, 2.5 * l + 0.5), QColor(214, 180, 96), 0.8);
        celFill(p, ellipsePath(c + QPointF(0, -2), 9 * l + 1, 4 * l + 0.5), tone::ribbon, 1, 0.8);
    }
    cutlery(p, false);
}

void honeyToast(QPainter& p, int bites)
{
    plate(p);
    const double l = left(bites, 4);
    if (l > 0) {
        // The slice narrows by 6 pixels a bite, from 30 at bite 0 to 12 at bite 3, and vanishes at
        // bite 4.
        const double w = 24 * l + 6;
        const QRectF top(kPlate.x() - w / 2, kPlate.y() - 15, w, 9);
        celFill(p, roundRectPath(QRectF(top.left(), top.top() + 4, w, 13), 2), tone::woodPale, 2, 1);
        celFill(p, roundRectPath(top, 3), tone::quiltAlt, 1, 1);
        fillPath(p, ellipsePath(QPointF(top.center().x(), top.top() + 2), 5 * l + 2, 3), ink::white);
        strokeLine(p, QPointF(top.left() + 2, top.bottom()), QPointF(top.left() + 3, top.bottom() + 6), tone::trim.base, 1.5);
    }
    cutlery(p, false);
}

// The bowl and broth are drawn at every bite; only the noodles and toppings change.
void ramen(QPainter& p, int bites)
{
    const QPointF c = kPlate + QPointF(0, -2);
    celFill(p, ellipsePath(c + QPointF(0, 4), 22, 11), tone::ribbon, 2, 1.1);
    celFill(p, ellipsePath(c, 20, 7), {{236, 196, 140}, {210, 160, 100}, {250, 226, 180}}, 1, 1);
    const double l = left(bites, 3);
    // int(5 * l + 0.5) gives 5, 3, 2 and 0 strands after 0, 1, 2 and 3 bites.
    for (int i = 0; i < int(5 * l + 0.5); ++i)
        strokePath(p, ellipsePath(c + QPointF(-8 + i * 4, 0), 5, 2), QColor(250, 232, 160), 1);
    // The left topping is eaten by the second bite and the right one by the third.
    if (bites < 2) {
        celFill(p, ellipsePath(c + QPointF(-8, -1), 4, 3), tone::linen, 0.6, 0.8);
        fillPath(p, ellipsePath(c + QPointF(-8, -1), 1.8, 1.4), tone::quiltAlt.base);
    }
    if (bites < 3) {
        celFill(p, ellipsePath(c + QPointF(8, -1), 4, 2.5), tone::linen, 0.6, 0.8);
        strokePath(p, ellipsePath(c + QPointF(8, -1), 1.8, 1), tone::ribbon.light, 0.8);
    }
    // Two chopsticks lie across the bowl's right side.
    strokeLine(p, QPointF(300, 540), QPointF(318, 514), tone::woodPale.shade, 1.6);
    strokeLine(p, QPointF(303, 541), QPointF(320, 516), tone::woodPale.shade, 1.6);
}

void pizza(QPainter& p, int bites)
{
    plate(p, 27, 12);
    // One slice goes per bite; when bites reach 6 or more, the loop draws nothing.
    const int slices = 6 - bites;
    for (int i = 0; i < slices; ++i) {
        const double a0 = i * 60.0, a1 = a0 + 60.0;
        QPainterPath slice;
        slice.moveTo(kPlate + QPointF(0, -1));
        // Qt measures arc angles in degrees counterclockwise from three o'clock, so slice i covers
        // i*60 to i*60+60 on the squashed 44 by 18 ellipse.
        slice.arcTo(QRectF(kPlate.x() - 22, kPlate.y() - 10, 44, 18), a0, 60);
        slice.closeSubpath();
        celFill(p, slice, {{244, 200, 110}, {214, 160, 80}, {252, 226, 160}}, 1, 0.9);
        const double mid = qDegreesToRadians((a0 + a1) / 2);
        // The sine is negated because screen y grows downwards while the arc angles run
        // counterclockwise. The topping sits at the slice's mid-angle on a 12 by 5 ellipse.
        fillPath(p, ellipsePath(kPlate + QPointF(std::cos(mid) * 12, -std::sin(mid) * 5 - 1), 2.5, 1.6), tone::ribbon.base);
    }
}

void tart(QPainter& p, int frame)
{
    plate(p);
    QPainterPath body = ellipsePath(kPlate + QPointF(0, -3), 18, 8);
    // Only frame 1 is cut; every other frame shows the whole tart.
    if (frame == 1) {
        QPainterPath gap;
        gap.moveTo(kPlate + QPointF(0, -3));
        // The wedge spans 240 to 300 degrees, the part facing the viewer at the bottom of the
        // ellipse.
        gap.arcTo(QRectF(kPlate.x() - 20, kPlate.y() - 13, 40, 20), 240, 60);
        gap.closeSubpath();
        body = body.subtracted(gap);
    }
    celFill(p, body, tone::woodPale, 2, 1.1);
    p.save();
    // Clipping to the cut body also removes the berries that sat in the wedge.
    p.setClipPath(body);
    // i % 5 and i / 5 give five berries in the back row and four in the front.
    for (int i = 0; i < 9; ++i)
        celFill(p, ellipsePath(kPlate + QPointF(-12 + (i % 5) * 6, -6 + (i / 5) * 4), 2.6, 2), tone::ribbon, 0.6, 0.6);
    p.restore();
}

// The dango plate: three skewers, eaten one by one, sticks laid back.
void dango(QPainter& p, int frame)
{
    plate(p, 28, 11);
    // Indexed by frame 0 to 6. On odd frames the two counts sum to two, because one skewer is in
    // his hand; on even frames they sum to three.
    static const int skewersLeft[7] = {3, 2, 2, 1, 1, 0, 0};
    static const int sticks[7] = {0, 0, 1, 1, 2, 2, 3};
    const Tone balls[3] = {{{250, 190, 200}, {226, 150, 168}, {255, 226, 232}}, tone::linen, tone::leaf};
    for (int s = 0; s < skewersLeft[frame]; ++s) {
        // The remaining skewers stack 4 pixels apart, downwards from just above the plate centre.
        const double y = kPlate.y() - 6 + s * 4;
        strokeLine(p, QPointF(262, y + 1), QPointF(306, y - 1), tone::woodPale.shade, 1.3);
        for (int b = 0; b < 3; ++b)
            celFill(p, ellipsePath(QPointF(272 + b * 9, y), 4.5, 3.6), balls[b], 0.8, 0.8);
    }
    for (int s = 0; s < sticks[frame]; ++s)
        strokeLine(p, QPointF(266 + s * 3, 538), QPointF(300 + s * 3, 533), tone::woodPale.shade, 1.3);
}

using DishPainter = void (*)(QPainter&, int);
// The food strip frame k of each dish: the plate after k bites; for the
// dishes of three bites, frames 3 + k (k = 1, 2) show it during a break
// after k bites, with a cup of water beside it.
const DishPainter kDishes[8] = {sandwich, curry, spaghetti, honeyToast, ramen, pizza, tart, dango};
// Marks curry, spaghetti, sandwich and ramen as the dishes with strip frames 4 and 5.
constexpr bool kHasBreakFrames[8] = {true, true, true, false, true, false, false, false};

void foodFrame(QPainter& p, int dish, int frame)
{
    // Dish 2, frame 5 draws curry after two bites plus the cup. Frame 3 on these dishes is still
    // the empty plate.
    if (kHasBreakFrames[dish - 1] && frame > 3) {
        kDishes[dish - 1](p, frame - 3);
        cupOfWater(p);
        return;
    }
    kDishes[dish - 1](p, frame);
}

// ---- Porun eating --------------------------------------------------------

// What he lifts to his mouth for each dish, drawn at his hand.
void morsel(QPainter& p, int dish, int bite, QPointF at)
{
    // Only the tart and the dango read bite; the other dishes always lift the same morsel.
    switch (dish) {
    case 1:
        celFill(p, polygonPath({at + QPointF(-5, 4), at + QPointF(6, 4), at + QPointF(1, -7)}), tone::woodPale, 1, 1);
        break;
    case 2:
    case 3:
        strokeLine(p, at + QPointF(0, 8), at + QPointF(-2, -2), tone::steel.shade, 1.6);
        celFill(p, ellipsePath(at + QPointF(-2, -3), 3, 2.2), dish == 2 ? Tone{{204, 130, 50}, {170, 100, 36}, {232, 170, 90}}
                                                                          : Tone{{244, 214, 130}, {214, 180, 96}, {252, 236, 180}}, 0.5, 0.8);
        break;
    case 4:
        celFill(p, roundRectPath(QRectF(at.x() - 4, at.y() - 4, 8, 7), 1.5), tone::quiltAlt, 0.8, 0.9);
        break;
    case 5:
        strokeLine(p, at + QPointF(2, 8), at + QPointF(-1, -6), tone::woodPale.shade, 1.3);
        strokeLine(p, at + QPointF(-2, 6), at + QPointF(-3, -4), QColor(250, 232, 160), 1.2);
        break;
    case 6:
        celFill(p, polygonPath({at + QPointF(-5, -5), at + QPointF(5, -5), at + QPointF(0, 7)}), {{244, 200, 110}, {214, 160, 80}, {252, 226, 160}}, 0.8, 0.9);
        fillPath(p, ellipsePath(at + QPointF(0, -2), 1.6, 1.2), tone::ribbon.base);
        break;
    case 7: {
        // The tart morsel shrinks by a fifth each bite, from 1.0 at bite 1 to 0.4 at bite 4.
        const double size = 1.0 - 0.2 * (bite - 1);
        celFill(p, polygonPath({at + QPointF(-5 * size, -3), at + QPointF(5 * size, -3), at + QPointF(0, 6 * size)}), tone::woodPale, 0.8, 0.9);
        fillPath(p, ellipsePath(at + QPointF(0, -3), 3 * size, 1.4), tone::ribbon.base);
        break;
    }
    default: { // a dango skewer with 3 - (bite - 1) balls left
        const Tone balls[3] = {{{250, 190, 200}, {226, 150, 168}, {255, 226, 232}}, tone::linen, tone::leaf};
        strokeLine(p, at + QPointF(0, 8), at + QPointF(0, -9), tone::woodPale.shade, 1.2);
        // Balls are skipped from the top, so bite 1 shows three balls and bite 3 shows only the
        // lowest.
        for (int b = bite - 1; b < 3; ++b)
            celFill(p, ellipsePath(at + QPointF(0, -6 + b * 5), 3, 2.6), balls[b], 0.5, 0.7);
        break;
    }
    }
}

enum class Eating { Sitting, Thanks, Bite, Sip, Content, Tea, TeaDown };

// Every state starts from the seated "eat" pose and overrides only the arm, eyes, mouth or blush
// it needs.
ChibiPose eatingPose(Eating e)
{
    ChibiPose pose = seatedPose("eat");
    switch (e) {
    case Eating::Sitting: break;
    // Both arms are set to the same raise, for giving thanks.
    case Eating::Thanks: pose.arm = pose.metalArm = {12, -115}; pose.eyes = Eyes::Happy; break;
    case Eating::Bite: pose.arm = {14, -150}; pose.mouth = Mouth::Open; break;
    case Eating::Sip: pose.arm = {14, -150}; pose.eyes = Eyes::Shut; pose.mouth = Mouth::Plain; break;
    case Eating::Content: pose.eyes = Eyes::Happy; pose.blush = true; break;
    case Eating::Tea: pose.arm = {14, -150}; pose.eyes = Eyes::Happy; pose.mouth = Mouth::Plain; break;
    // The arm drops to -100, matching the lowered cup position used in eating.
    case Eating::TeaDown: pose.arm = {14, -100}; pose.eyes = Eyes::Happy; pose.blush = true; break;
    }
    return pose;
}

// His own (flesh) hand for the poses that lift something.
const QPointF kHandAtMouth(296, 450);

void teacup(QPainter& p, QPointF at)
{
    celFill(p, roundRectPath(QRectF(at.x() - 4, at.y() - 4, 8, 7), 2), tone::linen, 1, 0.9);
    strokePath(p, ellipsePath(at + QPointF(5, 0), 2, 2), ink::line, 0.9);
}

void eating(QPainter& p, Eating e, int dish, int bite)
{
    // Only Bite, Sip, Tea and TeaDown hand a held item to drawSeated; Sitting, Thanks and Content
    // add nothing.
    drawSeated(p, eatingPose(e), [&](QPainter& q) {
        if (e == Eating::Bite)
            morsel(q, dish, bite, kHandAtMouth + QPointF(2, 4));
        else if (e == Eating::Sip || e == Eating::Tea)
            teacup(q, kHandAtMouth + QPointF(0, 2));
        else if (e == Eating::TeaDown)
            teacup(q, QPointF(300, 470));
    });
}

// The dish and bite defaults matter only for Bite, since no other state draws a morsel.
QImage upperPicture(Studio& s, Eating e, int dish = 1, int bite = 1)
{
    return roomScene(s, upper, [&](QPainter& p) { eating(p, e, dish, bite); });
}

// The food goes down before Porun. Bite is fixed at 1 because the poses used here never draw a
// morsel.
QImage fullPicture(Studio& s, Eating e, int dish, int foodShown)
{
    return roomScene(s, place, [&](QPainter& p) {
        foodFrame(p, dish, foodShown);
        eating(p, e, dish, 1);
    });
}

// The chewing mouth for each seat frame, with a hint of what is chewed.
QColor chewColour(int frame)
{
    // Indexed directly by frame, so the seat strip can hold at most thirteen frames.
    static const QColor colours[13] = {
        QColor(214, 166, 112), QColor(204, 130, 50), QColor(210, 60, 60), QColor(232, 184, 82), QColor(250, 232, 160),
        QColor(214, 60, 60), QColor(210, 68, 90), QColor(210, 68, 90), QColor(226, 120, 120), QColor(236, 160, 170),
        QColor(250, 190, 200), QColor(250, 246, 236), QColor(112, 168, 84)};
    return colours[frame];
}

} // namespace

void addMealPainters(PainterTable& t)
{
    // Each catalogue name maps to a lambda that paints its picture; lambdas capture the dish by
    // value so each keeps its own.
    t.pictures["eat"] = [](const AssetSpec&, Studio& s) { return upperPicture(s, Eating::Sitting); };
    t.pictures["eat1a"] = [](const AssetSpec&, Studio& s) { return upperPicture(s, Eating::Thanks); };
    for (int d = 1; d <= 8; ++d)
        t.pictures["eat" + std::to_string(d) + "_food"] = [d](const AssetSpec& entry, Studio& s) {
            std::vector<QImage> f;
            for (int k = 0; k < entry.frames; ++k)
                f.push_back(roomScene(s, foodStrip, [d, k](QPainter& p) { foodFrame(p, d, k); }));
            return stackFrames(f);
        };
    // Dishes 2 to 6: slot 2 gets ready, slot 3 bites; 1 to 3 and 5 have upper-body breaks.
    for (int d = 2; d <= 6; ++d)
        t.pictures["eat" + std::to_string(d) + "a"] = [](const AssetSpec&, Studio& s) { return upperPicture(s, Eating::Thanks); };
    // The dish number is passed so each bite picture lifts that dish's morsel.
    for (int d : {1, 2, 3, 4, 5, 6})
        t.pictures["eat" + std::to_string(d) + "b"] = [d](const AssetSpec&, Studio& s) { return upperPicture(s, Eating::Bite, d); };
    // Dishes 1 to 3 take their sip and content breaks in the upper-body scene.
    for (int d : {1, 2, 3}) {
        t.pictures["eat" + std::to_string(d) + "c"] = [](const AssetSpec&, Studio& s) { return upperPicture(s, Eating::Sip); };
        t.pictures["eat" + std::to_string(d) + "d"] = [](const AssetSpec&, Studio& s) { return upperPicture(s, Eating::Content); };
    }
    // Honey toast and pizza take their break over the whole place, the plate after two bites.
    for (int d : {4, 6}) {
        // These dishes have no break frames, so food frame 2 is simply the plate after two bites.
        t.pictures["eat" + std::to_string(d) + "c"] = [d](const AssetSpec&, Studio& s) { return fullPicture(s, Eating::Sip, d, 2); };
        t.pictures["eat" + std::to_string(d) + "d"] = [d](const AssetSpec&, Studio& s) { return fullPicture(s, Eating::Content, d, 2); };
    }
    // The tart in four bites, then tea; the dango three balls a skewer, and tea after the second.
    const char* tartBites[4] = {"eat7a", "eat7b", "eat7c", "eat7d"};
    // bite is b + 1, so the tart morsel shrinks across eat7a to eat7d.
    for (int b = 0; b < 4; ++b)
        t.pictures[tartBites[b]] = [b](const AssetSpec&, Studio& s) { return upperPicture(s, Eating::Bite, 7, b + 1); };
    // Food frame 1 is the tart with its wedge cut out.
    t.pictures["eat7e"] = [](const AssetSpec&, Studio& s) { return fullPicture(s, Eating::Tea, 7, 1); };
    t.pictures["eat7f"] = [](const AssetSpec&, Studio& s) { return fullPicture(s, Eating::TeaDown, 7, 1); };
    const char* dangoBites[3] = {"eat8c", "eat8d", "eat8e"};
    // Bites 1 to 3 show three, two and one balls on the skewer.
    for (int b = 0; b < 3; ++b)
        t.pictures[dangoBites[b]] = [b](const AssetSpec&, Studio& s) { return upperPicture(s, Eating::Bite, 8, b + 1); };
    // Dango frame 3 leaves one skewer on the plate and one stick laid back.
    t.pictures["eat8f"] = [](const AssetSpec&, Studio& s) { return fullPicture(s, Eating::Tea, 8, 3); };
    t.pictures["eat8g"] = [](const AssetSpec&, Studio& s) { return fullPicture(s, Eating::TeaDown, 8, 3); };
    // Each frame paints the full upper scene with a chewing mouth, then crops it down to the seat
    // region.
    t.pictures["seat"] = [](const AssetSpec& entry, Studio& s) {
        std::vector<QImage> f;
        for (int k = 0; k < entry.frames; ++k) {
            const QImage face = roomScene(s, upper, [k](QPainter& p) {
                ChibiPose pose = seatedPose("eat");
                pose.mouth = Mouth::Chew;
                drawSeated(p, pose);
                // A one-pixel-wide dot at the mouth carries frame k's food colour.
                fillPath(p, ellipsePath(QPointF(286.5, 448.5), 1, 0.8), chewColour(k));
            });
            f.push_back(cut(face, upper, seat));
        }
        return stackFrames(f);
    };
}

} // namespace porun::assets
