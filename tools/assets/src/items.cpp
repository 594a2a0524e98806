// The nine crafted items, each a sheet of frames over the room behind it,
// and the six book spines.
#include "chibi.h"
#include "cushions.h"
#include "items.h"
#include "painters.h"
#include "paint_kit.h"
#include "room_plan.h"

#include <QtMath>

namespace porun::assets {
namespace {

// The item's rectangle in room coordinates: its size is the frame size, and its position picks the
// room behind the item.
QRect placeOf(int item) { return ItemInfo(item).place; }

using FramePainter = std::function<void(QPainter&, int frame, QSizeF size)>;

// Each frame is the room behind the item's place with the item drawn over it.
QImage sheetOverRoom(Studio& s, int item, int frames, const FramePainter& paint)
{
    const QRect place = placeOf(item);
    std::vector<QImage> out;
    // Each frame starts from a fresh room patch, so nothing drawn in one frame carries into the
    // next. The painter draws in the place's own coordinates, with (0, 0) at its top left.
    for (int f = 0; f < frames; ++f) {
        QImage img = s.roomPatch(place);
        QPainter p;
        beginSmooth(p, &img);
        paint(p, f, place.size());
        p.end();
        out.push_back(opaque(img));
    }
    return stackFrames(out);
}

// A flat, half-transparent ellipse 2.2 tall. Each painter draws it first, so the item covers its
// upper half.
void contactShadow(QPainter& p, QPointF c, double rx)
{
    fillPath(p, ellipsePath(c, rx, 2.2), QColor(120, 74, 50, 150));
}

void magicHand(QPainter& p, int, QSizeF s)
{
    // The frame number is unused, so every frame is the same. The stand is built from the bottom
    // up: base, brass rod, ribbon grip, then the claw at the top.
    contactShadow(p, QPointF(9, s.height() - 2), 7);
    celFill(p, roundRectPath(QRectF(4, s.height() - 7, 10, 5), 2), tone::woodDark, 1, 0.9);
    celFill(p, capsulePath(QPointF(9, s.height() - 8), QPointF(9, 14), 3.2), tone::brass, 1, 0.9);
    celFill(p, roundRectPath(QRectF(5.5, s.height() - 26, 7, 14), 2), tone::ribbon, 1, 0.9);
    QPainterPath claw;
    // The outline runs round the outside of a U and back along its inside, so the closed path
    // fills as a hollow claw.
    claw.moveTo(2, 3);
    claw.quadTo(1, 13, 9, 15);
    claw.quadTo(17, 13, 16, 3);
    claw.lineTo(13, 4);
    claw.quadTo(13, 10, 9, 10);
    claw.quadTo(5, 10, 5, 4);
    claw.closeSubpath();
    celFill(p, claw, tone::steel, 1, 0.9);
}

void porunDoll(QPainter& p, int frame, QSizeF s)
{
    contactShadow(p, QPointF(18, s.height() - 2), 12);
    ChibiPose pose;
    // Frame 0 is plain with a smile; frame 1 raises both arms to 150°; frame 2 uses happy eyes,
    // uneven arms, a 2-unit bob and an 8° tilt.
    pose.eyes = frame == 2 ? Eyes::Happy : Eyes::Open;
    pose.mouth = frame == 0 ? Mouth::Smile : Mouth::Open;
    pose.blush = true;
    if (frame == 1) {
        pose.arm = {150, 10};
        pose.metalArm = {150, 10};
    } else if (frame == 2) {
        pose.arm = {60, 30};
        pose.metalArm = {100, 20};
        pose.bob = 2;
    }
    p.save();
    p.translate(18, s.height() - 1);
    p.rotate(frame == 2 ? 8 : 0);
    // At 0.55 scale the roughly 45 × 80 figure shrinks to about 25 × 44, standing with its feet 18
    // px from the left.
    p.scale(0.55, 0.55);
    drawChibi(p, pose);
    // The wind-up key in his back.
    celFill(p, roundRectPath(QRectF(10, -32, 8, 3), 1), tone::brass, 0.6, 1.2);
    p.restore();
}

void mimDoll(QPainter& p, int frame, QSizeF s)
{
    contactShadow(p, QPointF(18, s.height() - 2), 13);
    const Tone mimHair{{150, 170, 214}, {114, 132, 182}, {196, 210, 240}};
    const Tone suit{{120, 176, 120}, {90, 140, 96}, {164, 210, 156}};
    p.save();
    // Small enough that his head stays inside the place as he sways.
    p.translate(18, s.height() - 2);
    // Frame 0 is upright and frames 1 and 2 lean −8° and +8°. The turn is about his feet, so he
    // sways from the base.
    p.rotate(frame == 1 ? -8 : frame == 2 ? 8 : 0);
    p.scale(0.78, 0.78);
    // Plush body, arms and feet.
    celFill(p, ellipsePath(QPointF(-6, -3), 5, 3), tone::woodDark, 0.8, 1);
    celFill(p, ellipsePath(QPointF(6, -3), 5, 3), tone::woodDark, 0.8, 1);
    celFill(p, roundRectPath(QRectF(-10, -26, 20, 23), 8), suit, 2, 1);
    // In frames 1 and 2 both hand ends rise by 40 × 0.3 = 12 units.
    const double wave = frame == 0 ? 0 : 40;
    celFill(p, capsulePath(QPointF(-9, -22), QPointF(-15, -12 - wave * 0.3), 5), suit, 1, 1);
    celFill(p, capsulePath(QPointF(9, -22), QPointF(15, -12 - wave * 0.3), 5), suit, 1, 1);
    // Head with his long ears of hair and a star clip.
    celFill(p, ellipsePath(QPointF(0, -40), 15, 14), mimHair, 2, 1);
    celFill(p, ellipsePath(QPointF(0, -37), 11, 10), tone::skin, 1, 1);
    // The hair ears are drawn after the face, so their lower points lie over the top of it; the
    // star clip goes on last.
    celFill(p, polygonPath({{-15, -42}, {-9, -54}, {0, -48}, {9, -54}, {15, -42}, {8, -46}, {0, -42}, {-8, -46}}), mimHair, 1, 1);
    fillPath(p, ellipsePath(QPointF(-4, -37), 1.6, 2.2), ink::eyeDark);
    fillPath(p, ellipsePath(QPointF(4, -37), 1.6, 2.2), ink::eyeDark);
    fillPath(p, ellipsePath(QPointF(-7, -33), 2.2, 1.2), ink::blush);
    fillPath(p, ellipsePath(QPointF(7, -33), 2.2, 1.2), ink::blush);
    strokeLine(p, QPointF(-1.5, -31.5), QPointF(1.5, -31.5), ink::line, 0.9);
    celFill(p, polygonPath({{9, -50}, {11, -46}, {15, -46}, {12, -43}, {13, -39}, {9, -42}, {5, -39}, {6, -43}, {3, -46}, {7, -46}}),
            tone::trim, 0.6, 0.8);
    p.restore();
}

void treasureBox(QPainter& p, int frame, QSizeF s)
{
    contactShadow(p, QPointF(28, s.height() - 3), 26);
    // Both frames share the body. It is drawn after either lid, so its top edge covers the lid's
    // lower edge.
    const QRectF body(5, 24, 47, 24);
    if (frame == 1) {
        // Lid thrown back, gold shining inside.
        celFill(p, roundRectPath(QRectF(6, 4, 45, 14), 5), tone::ribbon, 2, 1.1);
        celFill(p, roundRectPath(QRectF(8, 16, 41, 10), 2), tone::woodDark, 1, 1);
        for (int i = 0; i < 5; ++i)
            celFill(p, ellipsePath(QPointF(14 + i * 7, 24 - (i % 2) * 2), 4, 3), tone::trim, 1, 0.8);
        // Each sparkle is an eight-point star outline, with four long points 4 units out and four
        // short ones 1 unit out.
        for (const QPointF c : {QPointF(16, 12), QPointF(42, 10)})
            strokePath(p, polygonPath({c + QPointF(0, -4), c + QPointF(1, -1), c + QPointF(4, 0), c + QPointF(1, 1),
                                       c + QPointF(0, 4), c + QPointF(-1, 1), c + QPointF(-4, 0), c + QPointF(-1, -1)}),
                       ink::sparkle, 1.2);
    } else {
        QPainterPath lid;
        lid.moveTo(5, 26);
        lid.cubicTo(5, 10, 52, 10, 52, 26);
        lid.closeSubpath();
        celFill(p, lid, tone::ribbon, 2.5, 1.1);
        for (double x : {14.0, 43.0})
            p.fillRect(QRectF(x - 2, 14, 4, 12), tone::trim.base);
    }
    celFill(p, roundRectPath(body, 2), tone::ribbon, 2.5, 1.1);
    for (double x : {14.0, 43.0})
        celFill(p, QPainterPath(roundRectPath(QRectF(x - 2.5, body.top(), 5, body.height()), 1)), tone::trim, 1, 0.8);
    celFill(p, roundRectPath(QRectF(24, 22, 9, 10), 2), tone::trim, 1, 1);
    fillPath(p, ellipsePath(QPointF(28.5, 27), 1.3, 1.6), ink::line);
}

void toyTank(QPainter& p, int frame, QSizeF s)
{
    // Set in from the left so that the muzzle flash stays inside its own place.
    p.save();
    // The shift moves the shadow too. The flash's leftmost point, −0.5, lands at 2.5 px inside the
    // place.
    p.translate(3, 0);
    contactShadow(p, QPointF(36, s.height() - 2), 24);
    const Tone khaki{{150, 168, 104}, {116, 132, 80}, {190, 204, 140}};
    celFill(p, roundRectPath(QRectF(12, 20, 48, 11), 5), tone::woodDark, 1.5, 1.1);
    for (int i = 0; i < 5; ++i)
        celFill(p, ellipsePath(QPointF(18 + i * 9, 25.5), 3, 3), tone::steel, 0.8, 0.8);
    celFill(p, roundRectPath(QRectF(14, 13, 44, 9), 3), khaki, 1.5, 1.1);
    celFill(p, roundRectPath(QRectF(26, 5, 22, 10), 5), khaki, 1.5, 1.1);
    // In frame 1 the barrel slides 3 units back towards the turret, and the flash appears at its
    // mouth.
    const double recoil = frame == 1 ? 3 : 0;
    celFill(p, roundRectPath(QRectF(3 + recoil, 8, 25, 4), 1.5), khaki, 0.8, 1);
    fillPath(p, ellipsePath(QPointF(40, 10), 2.4, 2.4), tone::trim.base);
    if (frame == 1) {
        // Muzzle flash and a puff of smoke.
        celFill(p, polygonPath({{6, 10}, {3, 4}, {2, 9}, {-0.5, 10}, {2, 12}, {3, 16}}), {ink::sparkle, tone::trim.base, ink::white}, 1, 0.8);
        celFill(p, ellipsePath(QPointF(9, 4.5), 4.5, 3), tone::linen, 1, 0.8);
    }
    p.restore();
}

void toyVacuum(QPainter& p, int frame, QSizeF s)
{
    contactShadow(p, QPointF(18, s.height() - 2), 15);
    // Canister on little wheels, a hose curling up to the nozzle.
    celFill(p, ellipsePath(QPointF(10, s.height() - 5), 3.5, 3.5), tone::woodDark, 0.8, 1);
    celFill(p, ellipsePath(QPointF(26, s.height() - 5), 3.5, 3.5), tone::woodDark, 0.8, 1);
    celFill(p, roundRectPath(QRectF(5, 26, 26, 24), 8), tone::potion, 2, 1.1);
    celFill(p, ellipsePath(QPointF(18, 38), 8, 8), tone::steel, 1.5, 1);
    p.save();
    p.translate(18, 38);
    // The fan turns 30° per frame; its four blades are 90° apart, so a frame 3 would look like
    // frame 0.
    p.rotate(frame * 30);
    for (int i = 0; i < 4; ++i) {
        p.rotate(90);
        fillPath(p, ellipsePath(QPointF(0, -4), 2, 3.6), tone::steel.shade);
    }
    p.restore();
    QPainterPath hose;
    hose.moveTo(26, 28);
    hose.cubicTo(34, 16, 30, 6, 20, 8);
    // A wide dark stroke under a narrower coloured one gives the hose a 1-unit outline on each
    // side.
    strokePath(p, hose, ink::line, 5);
    strokePath(p, hose, tone::trim.base, 3);
    celFill(p, roundRectPath(QRectF(6, 3, 15, 8), 3), tone::steel, 1, 1);
    if (frame > 0)
        for (int i = 0; i < 3; ++i) {
            // Suction lines show only in frames 1 and 2, and move 2 units lower in frame 2.
            const double y = 4 + i * 4 + (frame == 2 ? 2 : 0);
            strokeLine(p, QPointF(2, y), QPointF(5, y + 1), tone::glass.shade, 1.2);
        }
}

void lantern(QPainter& p, int frame, QSizeF s)
{
    contactShadow(p, QPointF(15, s.height() - 2), 11);
    // The glow is painted before the lantern, so it only shows around it. Frame 1 is lit; any
    // other frame shows cool glass and a dark wick.
    if (frame == 1)
        fillPath(p, ellipsePath(QPointF(15, 24), 14, 17), QColor(255, 220, 120, 110));
    celFill(p, roundRectPath(QRectF(5, s.height() - 8, 20, 6), 2), tone::brass, 1, 1);
    const QRectF glassR(7, 13, 16, 23);
    celFill(p, roundRectPath(glassR, 5), frame == 1 ? Tone{{255, 226, 140}, {248, 190, 90}, {255, 248, 210}} : tone::glass, 1.5, 1);
    if (frame == 1) {
        fillPath(p, ellipsePath(QPointF(15, 26), 4, 7), QColor(255, 160, 60));
        fillPath(p, ellipsePath(QPointF(15, 27), 2, 4), QColor(255, 246, 200));
    } else {
        strokeLine(p, QPointF(15, 30), QPointF(15, 34), ink::line, 1.2);
    }
    for (double x : {7.0, 23.0})
        strokeLine(p, QPointF(x, 13), QPointF(x, 36), tone::brass.shade, 1.6);
    celFill(p, polygonPath({{5, 14}, {15, 5}, {25, 14}}), tone::brass, 1, 1);
    strokePath(p, ellipsePath(QPointF(15, 4), 4, 3), ink::line, 1.4);
}

// Both the frame number and the size are ignored, and the coordinates are fixed, reaching 78.2 at
// the corner studs.
void pictureFrame(QPainter& p, int, QSizeF)
{
    // A carved frame around a blank canvas; a hung picture covers the canvas.
    celFill(p, roundRectPath(QRectF(1, 1, 77, 77), 3), tone::trim, 2, 1.2);
    strokePath(p, roundRectPath(QRectF(3, 3, 73, 73), 2), tone::trim.light, 1);
    p.fillRect(QRectF(5, 5, 70, 70), QColor(246, 238, 220));
    strokePath(p, roundRectPath(QRectF(5, 5, 70, 70), 1), tone::trim.shade, 1.2);
    for (const QPointF c : {QPointF(3, 3), QPointF(76, 3), QPointF(3, 76), QPointF(76, 76)})
        celFill(p, ellipsePath(c, 2.2, 2.2), tone::trim, 1, 1);
}

// A base and a band colour for each of the six genres, indexed 0 to 5.
const QColor kSpineColours[6][2] = {{{232, 88, 70}, {250, 210, 90}},  {{120, 176, 96}, {250, 240, 220}},
                                    {{84, 120, 196}, {230, 220, 170}}, {{160, 110, 70}, {238, 214, 160}},
                                    {{150, 96, 176}, {240, 200, 110}}, {{60, 140, 140}, {240, 210, 120}}};

// Darker left, right and top edges, two bands near the top and the bottom, and a small centre mark
// only when the spine is at least 6 px wide. The genre must be 0 to 5.
QImage spine(int genre, QSize size)
{
    QImage img(size, QImage::Format_RGB32);
    const QColor base = kSpineColours[genre][0], band = kSpineColours[genre][1];
    img.fill(base);
    QPainter p(&img);
    p.fillRect(QRect(0, 0, 1, size.height()), base.darker(125));
    p.fillRect(QRect(size.width() - 1, 0, 1, size.height()), base.darker(140));
    p.fillRect(QRect(0, 0, size.width(), 1), base.darker(130));
    p.fillRect(QRect(1, 3, size.width() - 2, 2), band);
    p.fillRect(QRect(1, size.height() - 6, size.width() - 2, 2), band);
    if (size.width() >= 6)
        p.fillRect(QRect(size.width() / 2 - 1, size.height() / 2 - 3, 2, 6), band.lighter(105));
    p.end();
    return opaque(img);
}

// Indexed by item number minus one for items 1 to 8. Item 9, the cat, has no entry and is handled
// on its own.
constexpr FramePainter::result_type (*kPainters[8])(QPainter&, int, QSizeF) = {
    magicHand, porunDoll, mimDoll, treasureBox, toyTank, toyVacuum, lantern, pictureFrame};

} // namespace

QSize itemFrameSize(int item)
{
    return placeOf(item).size();
}

void drawItemFrame(QPainter& p, int item, int frame)
{
    // The cat is painted keyed, and the key is then stripped before it is drawn at the origin; the
    // frame number is unused.
    if (item == 9) {
        p.drawImage(0, 0, withoutKey(paintCatOnBed()));
        return;
    }
    // Only items 1 to 8 reach this line, each drawn at the size of its own place.
    kPainters[item - 1](p, frame, QSizeF(placeOf(item).size()));
}

void addItemPainters(PainterTable& t)
{
    const auto& painters = kPainters;
    for (int i = 1; i <= 8; ++i)
        t.pictures["item" + std::to_string(i)] = [paint = painters[i - 1], i](const AssetSpec& entry, Studio& s) {
            return sheetOverRoom(s, i, entry.frames, paint);
        };
    // Unlike items 1 to 8, the cat is a single keyed picture, not a sheet over the room.
    t.pictures["item9"] = [](const AssetSpec&, Studio&) { return paintCatOnBed(); };
    for (int g = 0; g < 6; ++g)
        t.pictures["book" + std::to_string(g + 1)] = [g](const AssetSpec& entry, Studio&) {
            return spine(g, QSize(entry.width, entry.frameHeight));
        };
}

} // namespace porun::assets
