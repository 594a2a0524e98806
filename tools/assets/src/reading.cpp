// Reading on the bed: sitting up against the headboard (pastime 3) and lying
// on his stomach (pastime 4), the book in his hands in its genre's colour.
#include "cushions.h"
#include "figure_canvas.h"
#include "painters.h"
#include "paint_kit.h"
#include "scene_kit.h"

#include <QTransform>

namespace porun::assets {
namespace {

// Scale passed to drawChibiByHead in both poses and used again for the separately drawn head in
// the prone pose.
constexpr double kScale = 1.15;
// Scene areas of the two pastimes, handed to roomScene and cut; each cut rectangle below lies
// inside its area, e.g. {556, 278, 50, 70} within kA3's x 550 to 700, y 256 to 496.
constexpr QRect kA3{550, 256, 150, 240}, kA4{576, 274, 149, 142};

// Cover colours of the genres 1 to 6.
const Tone kCovers[6] = {tone::ribbon, tone::leaf, tone::navy, tone::wood, tone::potion,
                         {{60, 140, 140}, {40, 104, 108}, {110, 186, 180}}};

// An open book held upright: cover edges, two pages, a turning page.
void heldBook(QPainter& p, const QRectF& r, const Tone& cover, bool turning)
{
    celFill(p, roundRectPath(r, 2), cover, 1.5, 1.1);
    // Pages are inset 2.5 px on every side of the cover, so the 44x44 book of readingUp has 39x39
    // pages.
    const QRectF pages = r.adjusted(2.5, 2.5, -2.5, -2.5);
    celFill(p, roundRectPath(pages, 1), tone::linen, 1.2, 0.9);
    strokeLine(p, QPointF(pages.center().x(), pages.top()), QPointF(pages.center().x(), pages.bottom()), tone::linen.shade, 1.2);
    // Text lines every 5 px on each page, kept 3 px clear of the gutter; for that book they fall
    // at y 288.5 to 313.5, six rows.
    for (double y = pages.top() + 6; y < pages.bottom() - 4; y += 5) {
        strokeLine(p, QPointF(pages.left() + 3, y), QPointF(pages.center().x() - 3, y), tone::linen.shade, 0.8);
        strokeLine(p, QPointF(pages.center().x() + 3, y), QPointF(pages.right() - 3, y), tone::linen.shade, 0.8);
    }
    // The turning page curves from the top of the gutter out past the right edge and is drawn last
    // so it covers the right page's lines.
    if (turning) {
        QPainterPath page;
        page.moveTo(pages.center().x(), pages.top());
        page.quadTo(pages.right() + 4, pages.top() - 6, pages.right() - 2, pages.top() + 4);
        page.lineTo(pages.right() - 2, pages.bottom() - 2);
        page.quadTo(pages.right() + 2, pages.bottom() - 10, pages.center().x(), pages.bottom());
        page.closeSubpath();
        celFill(p, page, tone::linen, 1.5, 0.9);
    }
}

// ---- pastime 3 --------------------------------------------------------

// Legs stretched out on the bed towards the viewer, both in trousers, the
// feet as the wardrobe has them.
void outstretchedLegs(QPainter& p, int frame)
{
    // Feet take their tone from the wardrobe entry for act3, matching the dressed figure drawn
    // over the legs.
    const Tone& feet = feetTone(outfitOf("act3").feet);
    // The thighs lie still down to below the top of the legs' frames; only
    // the knees and feet move, so no frame cuts a leg at its top edge.
    const QPointF hipL(604, 336), hipR(620, 336), thighL(602.2, 369.6), thighR(623.6, 369.6);
    auto leg = [&](QPointF hip, QPointF thigh, QPointF foot, double kneeLift) {
        // The knee sits halfway between thigh and foot, raised by kneeLift: the left leg in frame
        // 1 gives (601.1, 376.8), lifted 6 to (601.1, 370.8). The three tapers are united so the
        // leg gets one outline.
        const QPointF knee = (thigh + foot) / 2 + QPointF(0, -kneeLift);
        const QPainterPath whole =
            taperPath(hip, thigh, 10, 8.6).united(taperPath(thigh, knee, 8.6, 8)).united(taperPath(knee, foot, 8, 7));
        celFill(p, whole, tone::trousers, 1.5, 1.1);
        celFill(p, ellipsePath(foot + QPointF(0, 3), 5.5, 4.5), feet, 1, 1);
    };
    // Draw order sets the overlap: in frame 1 the right leg goes first so the raised left leg lies
    // over it. Any frame other than 0 or 1 crosses the feet, right foot at x 608 under the left at
    // 622.
    switch (frame) {
    case 0:
        leg(hipL, thighL, QPointF(601, 392), 0);
        leg(hipR, thighR, QPointF(626, 392), 0);
        break;
    case 1:
        leg(hipR, thighR, QPointF(626, 392), 0);
        leg(hipL, thighL, QPointF(600, 384), 6);
        break;
    default:
        leg(hipR, thighR, QPointF(608, 394), 0);
        leg(hipL, thighL, QPointF(622, 392), 0);
        break;
    }
    // The hip block is drawn after both legs to cover their tops.
    celFill(p, roundRectPath(QRectF(596, 326, 32, 20), 6), tone::trousers, 2, 1.1);
}

void readingUp(QPainter& p, int genre, bool turning, int legFrame)
{
    // Legs first, so the figure drawn afterwards lies over them.
    outstretchedLegs(p, legFrame);
    ChibiPose pose = dressedFor("act3");
    // Off because the legs were already drawn above.
    pose.showLegs = false;
    pose.eyes = Eyes::Half;
    pose.metalArm = {40, 40};
    pose.arm = {20, 120};
    // The transform is captured before the figure is drawn and reinstated inside the callback, so
    // the book and hands are placed in room coordinates rather than the figure's.
    const QTransform room = p.transform();
    drawChibiByHead(p, pose, QPointF(612, 292), kScale, false, 0, [&](QPainter& q, const ChibiLayout&) {
        q.save();
        q.setTransform(room);
        heldBook(q, QRectF(560, 280, 44, 44), kCovers[genre], turning);
        celFill(q, ellipsePath(QPointF(603, 306), 3.2, 3.2), tone::glove, 0.8, 0.9);
        celFill(q, ellipsePath(QPointF(563, 314), 3.2, 3.2), tone::glove, 0.8, 0.9);
        q.restore();
    });
}

// Book frame k of pastime 3: two frames per group of genres 1, 2, 3 and 4 to 6.
int genreOfFrame3(int k)
{
    // Consecutive pairs of frames share a cover index: frames 0 and 1 give 0, 2 and 3 give 1; the
    // index picks an entry of kCovers.
    const int group = k / 2;
    return group;
}

// ---- pastime 4 --------------------------------------------------------

void openBookFlat(QPainter& p, const QRectF& r, const Tone& cover, bool turning)
{
    // Cover and pages are trapezoids 4 px narrower on each side at the top, so the book reads as
    // lying flat.
    celFill(p, polygonPath({r.bottomLeft(), r.bottomRight(), r.topRight() + QPointF(-4, 0), r.topLeft() + QPointF(4, 0)}),
            cover, 1.5, 1.1);
    const QRectF pages = r.adjusted(3, 2, -3, -3);
    celFill(p, polygonPath({pages.bottomLeft(), pages.bottomRight(), pages.topRight() + QPointF(-4, 0),
                            pages.topLeft() + QPointF(4, 0)}),
            tone::linen, 1.2, 0.9);
    strokeLine(p, QPointF(pages.center().x(), pages.top()), QPointF(pages.center().x(), pages.bottom()), tone::linen.shade, 1.2);
    for (double y = pages.top() + 5; y < pages.bottom() - 3; y += 4)
        strokeLine(p, QPointF(pages.left() + 6, y), QPointF(pages.right() - 6, y), tone::linen.shade, 0.7);
    // The turning page rises from the bottom of the gutter and arcs up above the pages' top edge.
    if (turning) {
        QPainterPath page;
        page.moveTo(pages.center().x(), pages.bottom());
        page.quadTo(pages.center().x() + 6, pages.top() - 14, pages.center().x() + 14, pages.top() - 10);
        page.lineTo(pages.center().x() + 16, pages.bottom() - 12);
        page.closeSubpath();
        celFill(p, page, tone::linen, 1.2, 0.9);
    }
}

void readingProne(QPainter& p, int genre, bool turning, Eyes eyes)
{
    // Body lying along the bed, front down, feet kicking up behind him; the
    // head raised on his elbows over the book.
    ChibiPose body = dressedFor("act4");
    // The headless body is drawn first; forearm, book and gloves go over it, and the head comes
    // last so it sits over the book.
    body.facing = Facing::Left;
    body.showHead = false;
    body.leg = {5, -100};
    body.metalLeg = {-5, -75};
    body.arm = {100, 10};
    body.metalArm = {110, 0};
    drawChibiByHead(p, body, QPointF(699, 328), kScale, true, 90);
    celFill(p, capsulePath(QPointF(676, 327), QPointF(679, 310), 7), tone::skin, 1, 1);
    openBookFlat(p, QRectF(650, 345, 52, 27), kCovers[genre], turning);
    celFill(p, ellipsePath(QPointF(654, 364), 3.3, 3.3), tone::glove, 0.8, 0.9);
    celFill(p, ellipsePath(QPointF(698, 364), 3.3, 3.3), tone::glove, 0.8, 0.9);
    ChibiPose head = dressedFor("act4");
    head.facing = Facing::Left;
    head.oneEye = true;
    head.eyes = eyes;
    p.save();
    // Translating to the neck point and scaling x by -kScale mirrors the head about x 679 while
    // keeping the figure's scale.
    p.translate(679, 295.3);
    p.scale(-kScale, kScale);
    drawChibiHead(p, head, QPointF(0, 0));
    p.restore();
}

} // namespace

void addReadingPainters(PainterTable& t)
{
    // The still picture: first cover, no turning page, leg frame 0.
    t.pictures["act3"] = [](const AssetSpec&, Studio& s) {
        return roomScene(s, kA3, [](QPainter& p) { readingUp(p, 0, false, 0); });
    };
    t.pictures["sact3a"] = [](const AssetSpec& entry, Studio& s) {
        std::vector<QImage> f;
        // Each frame paints the whole scene and cuts the book region; odd frames show the turning
        // page.
        for (int k = 0; k < entry.frames; ++k) {
            const int cover = genreOfFrame3(k);
            f.push_back(cut(roomScene(s, kA3, [&](QPainter& p) { readingUp(p, cover, k % 2 == 1, 0); }), kA3,
                            {556, 278, 50, 70}));
        }
        return stackFrames(f);
    };
    t.pictures["sact3b"] = [](const AssetSpec& entry, Studio& s) {
        std::vector<QImage> f;
        // Only the leg frame changes, cut to the legs' region.
        for (int k = 0; k < entry.frames; ++k)
            f.push_back(cut(roomScene(s, kA3, [k](QPainter& p) { readingUp(p, 0, false, k); }), kA3, {590, 362, 110, 134}));
        return stackFrames(f);
    };
    t.pictures["sact3c"] = [](const AssetSpec& entry, Studio&) { return paintCatLengthways(QSize(entry.width, entry.frameHeight)); };
    t.pictures["act4"] = [](const AssetSpec&, Studio& s) {
        return roomScene(s, kA4, [](QPainter& p) { readingProne(p, 0, false, Eyes::Open); });
    };
    t.pictures["sact4a"] = [](const AssetSpec&, Studio& s) {
        std::vector<QImage> f;
        // Two frames, eyes open then shut, cut to a 12x10 box around the eye.
        for (Eyes e : {Eyes::Open, Eyes::Shut})
            f.push_back(cut(roomScene(s, kA4, [e](QPainter& p) { readingProne(p, 0, false, e); }), kA4, {684, 294, 12, 10}));
        return stackFrames(f);
    };
    t.pictures["sact4b"] = [](const AssetSpec& entry, Studio& s) {
        std::vector<QImage> f;
        // Same pairing as sact3a: cover index k/2, odd frames turning.
        for (int k = 0; k < entry.frames; ++k)
            f.push_back(cut(roomScene(s, kA4, [k](QPainter& p) { readingProne(p, k / 2, k % 2 == 1, Eyes::Open); }), kA4,
                            {638, 314, 70, 60}));
        return stackFrames(f);
    };
    t.pictures["sact4c"] = [](const AssetSpec& entry, Studio&) {
        // The cat is painted with width and height swapped, then turned 90 degrees: for width 40
        // and frameHeight 20 it is painted 20x40 and comes out 40x20.
        const QImage lying = paintCatLengthways(QSize(entry.frameHeight, entry.width));
        return lying.transformed(QTransform().rotate(90));
    };
}

} // namespace porun::assets
