// Alchemy at the table: the base pose, the overlays of the casting, the
// materials laid on the circle, and what comes out.
#include "items.h"
#include "materials.h"
#include "painters.h"
#include "paint_kit.h"
#include "seasonal.h"
#include "table_scene.h"

namespace porun::assets {
namespace {

using namespace table;

// Centre of the chalk circle; the mat, the glows, the sparkles, the laid materials and the product
// are all placed relative to it, but holdingUp and act9g use the literal x 285 and fixed points
// instead.
const QPointF kCircle(285, 525);

void sparkle(QPainter& p, QPointF c, double r, const QColor& colour = ink::sparkle)
{
    // Eight points, alternating: tips at distance r on the axes and inner corners at r·0.25 along
    // both axes on the diagonals; for r = 4 the tips stand 4 px out and the inner corners 1 px
    // across and 1 px up or down.
    QPainterPath star = polygonPath({c + QPointF(0, -r), c + QPointF(r * 0.25, -r * 0.25), c + QPointF(r, 0),
                                     c + QPointF(r * 0.25, r * 0.25), c + QPointF(0, r), c + QPointF(-r * 0.25, r * 0.25),
                                     c + QPointF(-r, 0), c + QPointF(-r * 0.25, -r * 0.25)});
    fillPath(p, star, colour);
    strokePath(p, star, tone::trim.shade, 0.6);
}

// The felt mat with its chalk circle.
void mat(QPainter& p)
{
    // The rectangle runs from x 253 to 317 and y 507 to 544, so it is centred on kCircle's x and,
    // within half a pixel, on its y.
    celFill(p, roundRectPath(QRectF(253, 507, 64, 37), 5), {{96, 116, 104}, {76, 94, 86}, {124, 146, 128}}, 2, 1.1);
    // The two rings are about twice as wide as tall, so they lie flat on the table like the mat.
    strokePath(p, ellipsePath(kCircle, 25, 12), QColor(240, 236, 220), 1.2);
    strokePath(p, ellipsePath(kCircle, 20, 9.5), QColor(240, 236, 220), 0.8);
    QPainterPath star;
    // Joins six points, 60° apart on the inner ring, in order; the closed outline is a hexagon
    // whose corners touch that ring.
    for (int i = 0; i < 6; ++i) {
        const double a = i * M_PI / 3;
        const QPointF pt = kCircle + QPointF(20 * std::cos(a), 9.5 * std::sin(a));
        i == 0 ? star.moveTo(pt) : star.lineTo(pt);
    }
    star.closeSubpath();
    strokePath(p, star, QColor(230, 226, 210), 0.7);
}

// Two glove ovals placed `spread` px left and right of the circle's centre line, at height `y`.
void handsOnTable(QPainter& p, double spread = 15, double y = 506)
{
    for (double s : {-1.0, 1.0})
        celFill(p, ellipsePath(QPointF(kCircle.x() + s * spread, y), 3.4, 3), tone::glove, 0.8, 0.9);
}

// ---- the figure ---------------------------------------------------------

enum class Cast { Resting, Placing, Thinking, Raising, Flash, After, Proud };

ChibiPose castPose(Cast c)
{
    // Every stage starts from the same seated base and overrides only the arms, eyes, mouth and
    // blush, so Resting is the base pose unchanged; in Thinking only the metal arm moves and the
    // other arm keeps the base.
    ChibiPose pose = seatedPose("act9a");
    switch (c) {
    case Cast::Resting: break;
    case Cast::Placing: pose.arm = pose.metalArm = {18, -30}; pose.eyes = Eyes::Half; break;
    case Cast::Thinking: pose.metalArm = {18, -150}; pose.eyes = Eyes::Shut; pose.mouth = Mouth::Plain; break;
    case Cast::Raising: pose.arm = pose.metalArm = {110, 30}; pose.eyes = Eyes::Shut; pose.mouth = Mouth::Plain; break;
    case Cast::Flash: pose.arm = pose.metalArm = {130, 10}; pose.eyes = Eyes::Squeeze; pose.mouth = Mouth::Open; break;
    case Cast::After: pose.arm = pose.metalArm = {80, 40}; pose.mouth = Mouth::Open; break;
    case Cast::Proud: pose.arm = pose.metalArm = {160, -10}; pose.eyes = Eyes::Happy; pose.mouth = Mouth::Open; pose.blush = true; break;
    }
    return pose;
}

void seated(QPainter& p, Cast c)
{
    // The callback adds the table hands only while the figure is resting or placing: Placing
    // brings them to 10 px either side at y 512, Resting leaves them 17 px out at y 497.
    drawSeated(p, castPose(c), [c](QPainter& q) {
        // Resting, the hands lie on the table's far edge, under the upper
        // part that every overlay of the casting repaints.
        if (c == Cast::Resting || c == Cast::Placing)
            handsOnTable(q, c == Cast::Placing ? 10 : 17, c == Cast::Placing ? 512 : 497);
    });
}

// ---- on the table -------------------------------------------------------

void glow(QPainter& p, double strength)
{
    // Size and opacity both scale with strength: 0.55 gives 16.5 × 7.7 at alpha 82 (82.5
    // truncated), 0.7 gives alpha 105, and 1.1 gives alpha 165 over 33 × 15.4.
    fillPath(p, ellipsePath(kCircle, 30 * strength, 14 * strength), QColor(255, 244, 180, int(150 * strength)));
}

void risingSparkles(QPainter& p)
{
    glow(p, 0.7);
    sparkle(p, kCircle + QPointF(-14, -4), 3.5);
    sparkle(p, kCircle + QPointF(12, -9), 4.5);
    sparkle(p, kCircle + QPointF(2, 6), 3);
}

void flash(QPainter& p)
{
    glow(p, 1.1);
    // Eight rays 45° apart, each running from a small inner ellipse (8 × 4) out to a larger one
    // (30 × 17); for i = 2 the ray goes straight down, from (285, 529) to (285, 542).
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4;
        strokeLine(p, kCircle + QPointF(8 * std::cos(a), 4 * std::sin(a)), kCircle + QPointF(30 * std::cos(a), 17 * std::sin(a)),
                   QColor(255, 250, 200), 2);
    }
    sparkle(p, kCircle, 8, ink::white);
}

void puff(QPainter& p, QPointF c, double r)
{
    // A middle ellipse united with a smaller one low on each side; for r = 7 the left lobe sits at
    // (−5.6, +2.1) with radii 4.9 × 3.85.
    QPainterPath cloud = ellipsePath(c, r, r * 0.8).united(ellipsePath(c + QPointF(-r * 0.8, r * 0.3), r * 0.7, r * 0.55))
                             .united(ellipsePath(c + QPointF(r * 0.8, r * 0.25), r * 0.75, r * 0.6));
    celFill(p, cloud, {{244, 240, 250}, {206, 200, 222}, {255, 255, 255}}, r * 0.18, 1.1);
}

void puffs(QPainter& p)
{
    puff(p, kCircle + QPointF(-10, 4), 7);
    puff(p, kCircle + QPointF(12, 0), 6);
    sparkle(p, kCircle + QPointF(0, -6), 3);
}

// The materials of recipe r laid on the circle.
void ingredients(QPainter& p, int recipe)
{
    std::vector<int> laid;
    // Recipes up to 10, negative ones included, take the low four bits of the parts mask of
    // material recipe + 5, with bit i standing for material i + 1: a mask of 0b0101 lays materials
    // 1 and 3. A mask with none of those bits set lays nothing, and the loop below then draws
    // nothing.
    if (recipe <= 10) {
        const int parts = materialParts(recipe + 5);
        for (int i = 0; i < 4; ++i)
            if (parts & (1 << i))
                laid.push_back(i + 1);
    } else if (recipe <= 19) {
        // Recipes 11–19 give item 1–9. Item 7 lays 6 and 8, then 14 (11 + 7 % 4) and 15, four in
        // all; item 2 lays 7, 8 and 13; item 1 lays just 6 and 7.
        const int item = recipe - 10;
        laid = {5 + item % 6, 6 + item % 5};
        if (item == 2 || item == 3 || item >= 5)
            laid.push_back(11 + item % 4);
        if (item >= 5)
            laid.push_back(15);
    } else {
        laid = {5, 6, 7, 8, 9, 10};
    }
    // Smaller icons above four; the spacing is capped at 15 px and shrinks so the row stays about
    // 52 px wide. Six items give a step of 8.67 and x from about 263.3 to 306.7, centred on 285;
    // every odd-indexed item sits 3 px higher.
    const double size = laid.size() > 4 ? 9 : 12;
    const double step = std::min(15.0, 52.0 / double(laid.size()));
    for (size_t i = 0; i < laid.size(); ++i) {
        const double x = kCircle.x() - step * (double(laid.size()) - 1) / 2 + step * double(i);
        drawMaterial(p, laid[i], QPointF(x, kCircle.y() - (i % 2) * 3), size);
    }
}

void product(QPainter& p, int recipe)
{
    glow(p, 0.55);
    // The product of recipe r is material r + 5, the same id whose parts ingredients reads for
    // recipes up to 10.
    drawMaterial(p, recipe + 5, kCircle + QPointF(0, -3), 18);
    sparkle(p, kCircle + QPointF(-18, -6), 3.5);
    sparkle(p, kCircle + QPointF(17, 2), 3);
}

QImage withStrip(Studio& s, const RoomDrawing& onMat)
{
    // The mat is painted before the callback, so whatever onMat draws lies on top of it.
    return roomScene(s, itemStrip, [&](QPainter& p) {
        mat(p);
        onMat(p);
    });
}

// Porun holding up what he made, in front of his chest.
QImage holdingUp(Studio& s, const std::function<void(QPainter&)>& thing, QSize thingSize)
{
    return roomScene(s, place, [&](QPainter& p) {
        mat(p);
        ChibiPose pose = seatedPose("act9a");
        pose.arm = pose.metalArm = {60, 60};
        pose.eyes = Eyes::Happy;
        pose.mouth = Mouth::Open;
        pose.blush = true;
        drawSeated(p, pose, [&](QPainter& q) {
            // Fits the item into a 50 × 56 box without ever enlarging it: a 100 × 80 item gets
            // min(1, 0.5, 0.7) = 0.5 and is shown at 50 × 40.
            const double scale = std::min({1.0, 50.0 / thingSize.width(), 56.0 / thingSize.height()});
            const QSizeF shown = QSizeF(thingSize) * scale;
            q.save();
            // Places the scaled item centred on x 285 with its bottom edge at y 506; save and
            // restore keep this scale off the gloves and sparkles drawn next.
            q.translate(285 - shown.width() / 2, 506 - shown.height());
            q.scale(scale, scale);
            thing(q);
            q.restore();
            // One glove at each side edge of the shown item, 40 % of its height above y 500; for
            // 50 × 40 that is x 260 and 310, y 484.
            for (double s : {-1.0, 1.0})
                celFill(q, ellipsePath(QPointF(285 + s * shown.width() / 2, 500 - shown.height() * 0.4), 3.3, 3.3), tone::glove,
                        0.8, 0.9);
            sparkle(q, QPointF(262, 420), 4);
            sparkle(q, QPointF(310, 430), 3);
        });
    });
}

} // namespace

void addAlchemyPainters(PainterTable& t)
{
    // The base picture: the whole placed scene with the mat and the resting figure, which the
    // overlay pictures below repaint in part.
    t.pictures["act9a"] = [](const AssetSpec&, Studio& s) {
        return roomScene(s, place, [](QPainter& p) {
            mat(p);
            seated(p, Cast::Resting);
        });
    };
    // Each overlay name pairs a stage of the casting with what is drawn on the table; the empty
    // lambdas capture nothing and so convert to the function-pointer type.
    const std::pair<const char*, std::pair<Cast, void (*)(QPainter&)>> overlays[] = {
        {"act9b", {Cast::Placing, [](QPainter&) {}}}, {"act9c", {Cast::Thinking, [](QPainter&) {}}},
        {"act9d", {Cast::Raising, risingSparkles}},   {"act9e", {Cast::Flash, flash}},
        {"act9f", {Cast::After, puffs}},              {"act9h", {Cast::Proud, [](QPainter& p) {
                                                           sparkle(p, kCircle + QPointF(-22, -8), 4);
                                                           sparkle(p, kCircle + QPointF(22, -4), 3.5);
                                                       }}}};
    for (const auto& [name, entry] : overlays)
        t.pictures[name] = [cast = entry.first, onTable = entry.second](const AssetSpec&, Studio& s) {
            return overlay(s, [cast](QPainter& p) { seated(p, cast); }, onTable);
        };
    // The cloud burst is a full scene rather than an overlay; its four puffs shrink as they rise
    // and are painted after the figure, so they cover it.
    t.pictures["act9g"] = [](const AssetSpec&, Studio& s) {
        return roomScene(s, place, [](QPainter& p) {
            mat(p);
            seated(p, Cast::Flash);
            puff(p, QPointF(285, 520), 18);
            puff(p, QPointF(268, 488), 14);
            puff(p, QPointF(304, 470), 12);
            puff(p, QPointF(280, 455), 10);
            sparkle(p, QPointF(262, 430), 4);
            sparkle(p, QPointF(306, 500), 5);
        });
    };
    t.pictures["act9_item"] = [](const AssetSpec& entry, Studio& s) {
        std::vector<QImage> f;
        // One frame per recipe index, starting from 0, stacked into one sheet; act9_result below
        // uses the same indices.
        for (int r = 0; r < entry.frames; ++r)
            f.push_back(withStrip(s, [r](QPainter& p) { ingredients(p, r); }));
        return stackFrames(f);
    };
    t.pictures["act9_result"] = [](const AssetSpec& entry, Studio& s) {
        std::vector<QImage> f;
        for (int r = 0; r < entry.frames; ++r)
            f.push_back(withStrip(s, [r](QPainter& p) { product(p, r); }));
        return stackFrames(f);
    };
    t.pictures["act9_result2"] = [](const AssetSpec& entry, Studio& s) {
        std::vector<QImage> f;
        // Items and seasonal pieces are numbered from 1, so these loops run 1 to frames inclusive.
        for (int i = 1; i <= entry.frames; ++i)
            f.push_back(holdingUp(s, [i](QPainter& p) { drawItemFrame(p, i, 0); }, itemFrameSize(i)));
        return stackFrames(f);
    };
    t.pictures["act9_result3"] = [](const AssetSpec& entry, Studio& s) {
        std::vector<QImage> f;
        for (int m = 1; m <= entry.frames; ++m)
            f.push_back(holdingUp(s, [m](QPainter& p) { drawSeasonalItem(p, m); }, seasonalItemSize(m)));
        return stackFrames(f);
    };
}

} // namespace porun::assets
