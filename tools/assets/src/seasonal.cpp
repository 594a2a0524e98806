// The twelve seasonal items, one per month: on the floor by the table, the
// bamboo of July beside them, and the two that hang in the window.
#include "seasonal.h"
#include "painters.h"
#include "paint_kit.h"
#include "state/items.h"
#include "state/room_plan.h"

namespace porun::assets {
namespace {

// The room rectangle whose patch backs every month except July, which uses kBambooPlace.
constexpr QRect kFloorPlace = roomplan::floorItemPlace;
constexpr QRect kBambooPlace = roomplan::bambooPlace;

// The vertical radius is fixed at 3, and the colour has alpha 140, so the floor shows through the
// shadow.
void shadow(QPainter& p, QPointF c, double rx)
{
    fillPath(p, ellipsePath(c, rx, 3), QColor(130, 80, 50, 140));
}

// The board is 8 px tall and ends 1 px below `y`. Its shadow lies 2 px lower and reaches 3 px
// beyond each end.
void stand(QPainter& p, double y, double w, double cx = 25.5)
{
    shadow(p, QPointF(cx, y + 2), w / 2 + 3);
    celFill(p, roundRectPath(QRectF(cx - w / 2, y - 7, w, 8), 2), tone::woodPale, 1.5, 1);
}

// Drawn back to front: stand, two linen cakes that shrink upwards, an orange-toned ball on top and
// a small leaf.
void kagamiMochi(QPainter& p)
{
    stand(p, 44, 40);
    celFill(p, ellipsePath(QPointF(25.5, 30), 17, 8), tone::linen, 2, 1.1);
    celFill(p, ellipsePath(QPointF(25.5, 21), 13, 7), tone::linen, 2, 1.1);
    celFill(p, ellipsePath(QPointF(25.5, 11), 7, 6), {{250, 160, 50}, {220, 120, 40}, {255, 200, 110}}, 1.5, 1);
    celFill(p, polygonPath({{24, 5}, {31, 2}, {28, 7}}), tone::leaf, 0.8, 0.8);
}

void setsubunBeans(QPainter& p)
{
    shadow(p, QPointF(25, 44), 22);
    celFill(p, polygonPath({{8, 22}, {42, 22}, {40, 43}, {10, 43}}), tone::woodPale, 2, 1.1);
    // Nine beans 3.3 px apart from x 12. Their y rises by 0, 1.5 or 3 in a cycle of i % 3, so bean
    // 5 sits at (28.5, 18).
    for (int i = 0; i < 9; ++i)
        celFill(p, ellipsePath(QPointF(12 + i * 3.3, 21 - (i % 3) * 1.5), 2.4, 2), tone::quiltAlt, 0.6, 0.7);
    // A red demon mask leaning against the box.
    celFill(p, ellipsePath(QPointF(40, 30), 9, 10), tone::ribbon, 2, 1.1);
    celFill(p, polygonPath({{34, 22}, {35, 14}, {38, 21}}), tone::trim, 0.6, 0.8);
    celFill(p, polygonPath({{46, 22}, {45, 14}, {42, 21}}), tone::trim, 0.6, 0.8);
    strokeLine(p, QPointF(36, 28), QPointF(38, 29), ink::line, 1.2);
    strokeLine(p, QPointF(44, 28), QPointF(42, 29), ink::line, 1.2);
    strokeLine(p, QPointF(37, 34), QPointF(43, 34), ink::white, 1.2);
}

// `crown` chooses between a five-point crown and a single thin ink stroke above the head.
void hinaDoll(QPainter& p, double cx, const Tone& robe, bool crown)
{
    celFill(p, polygonPath({{cx - 9, 36}, {cx + 9, 36}, {cx + 6, 22}, {cx - 6, 22}}), robe, 1.5, 1);
    celFill(p, ellipsePath(QPointF(cx, 18), 5, 5), tone::linen, 1, 1);
    celFill(p, roundRectPath(QRectF(cx - 5, 12, 10, 4), 2), {{60, 50, 60}, {40, 30, 40}, {90, 80, 90}}, 0.5, 0.8);
    if (crown)
        celFill(p, polygonPath({{cx - 4, 12}, {cx - 2, 8}, {cx, 11}, {cx + 2, 8}, {cx + 4, 12}}), tone::trim, 0.5, 0.7);
    else
        strokeLine(p, QPointF(cx + 2, 13), QPointF(cx + 4, 5), ink::line, 1.4);
}

void hinaDolls(QPainter& p)
{
    shadow(p, QPointF(25, 45), 24);
    celFill(p, roundRectPath(QRectF(2, 34, 47, 11), 2), tone::ribbon, 1.5, 1.1);
    // The two dolls stand at x 15 and 36 on the red dais drawn just before.
    hinaDoll(p, 15, tone::navy, false);
    hinaDoll(p, 36, tone::quilt, true);
}

void easterEggs(QPainter& p)
{
    shadow(p, QPointF(25, 45), 22);
    const Tone eggs[3] = {tone::paleBlue, tone::quiltAlt, {{230, 170, 200}, {200, 130, 170}, {246, 210, 228}}};
    // The eggs sit at x 14, 25 and 36, with the middle one raised 4 px. They are drawn before the
    // basket so its front covers their lower halves.
    for (int i = 0; i < 3; ++i) {
        const QPointF c(14 + i * 11, 27 - (i == 1 ? 4 : 0));
        celFill(p, ellipsePath(c, 6, 8), eggs[i], 1.5, 1);
        strokeLine(p, c + QPointF(-5, 1), c + QPointF(5, 1), tone::ribbon.light, 1.5);
        for (double x : {-2.0, 2.0})
            fillPath(p, ellipsePath(c + QPointF(x, -3), 1, 1), ink::white);
    }
    QPainterPath basket;
    basket.moveTo(4, 30);
    basket.lineTo(47, 30);
    basket.lineTo(42, 45);
    basket.lineTo(9, 45);
    basket.closeSubpath();
    celFill(p, basket, tone::woodPale, 2, 1.1);
    for (double y : {35.0, 40.0})
        strokeLine(p, QPointF(7, y), QPointF(44, y), tone::woodPale.shade, 1);
    // The ellipse is clipped to the area above y 30, so the stroked handle is an arch whose flat
    // side lies on the basket's top edge.
    strokePath(p, ellipsePath(QPointF(25.5, 30), 19, 20).intersected(QPainterPath(roundRectPath(QRectF(0, 0, 51, 30), 0))), ink::line, 1.4);
}

void carp(QPainter& p, QPointF nose, double len, const Tone& body)
{
    QPainterPath fish;
    fish.moveTo(nose);
    // The body runs from the nose to `len`, with a tail notch 3 px short of the end. The eye is 4
    // px behind the nose, and the stripes sit at 40 % and 60 % of the length.
    fish.cubicTo(nose + QPointF(len * 0.3, -6), nose + QPointF(len * 0.8, -4), nose + QPointF(len, -6));
    fish.lineTo(nose + QPointF(len - 3, 0));
    fish.lineTo(nose + QPointF(len, 6));
    fish.cubicTo(nose + QPointF(len * 0.8, 4), nose + QPointF(len * 0.3, 6), nose);
    celFill(p, fish, body, 1.2, 1);
    fillPath(p, ellipsePath(nose + QPointF(4, -1), 2, 2), ink::white);
    fillPath(p, ellipsePath(nose + QPointF(4, -1), 1, 1), ink::eyeDark);
    for (double x : {0.4, 0.6})
        strokeLine(p, nose + QPointF(len * x, -4), nose + QPointF(len * x + 2, 4), body.light, 1);
}

void koinobori(QPainter& p)
{
    // The stand is centred on the pole at x 12. The two carp start at x 14, at y 10 and 22, with
    // lengths 34 and 28.
    stand(p, 46, 20, 12);
    celFill(p, capsulePath(QPointF(12, 40), QPointF(12, 3), 3), tone::woodPale, 1, 0.9);
    celFill(p, ellipsePath(QPointF(12, 3), 3, 3), tone::trim, 0.6, 0.8);
    carp(p, QPointF(14, 10), 34, {{60, 70, 90}, {40, 50, 70}, {110, 120, 140}});
    carp(p, QPointF(14, 22), 28, tone::ribbon);
}

// No stand and no shadow. A string runs down from the top edge at y 0.
void teruTeruBozu(QPainter& p)
{
    strokeLine(p, QPointF(8, 0), QPointF(8, 6), ink::line, 1);
    celFill(p, polygonPath({{8, 12}, {2, 30}, {5, 28}, {8, 31}, {11, 28}, {14, 30}}), tone::linen, 1.5, 1);
    celFill(p, ellipsePath(QPointF(8, 11), 6, 5.5), tone::linen, 1.5, 1);
    strokeLine(p, QPointF(4, 16), QPointF(12, 16), tone::ribbon.base, 1.4);
    fillPath(p, ellipsePath(QPointF(6, 11), 0.9, 0.9), ink::eyeDark);
    fillPath(p, ellipsePath(QPointF(10, 11), 0.9, 0.9), ink::eyeDark);
    strokeLine(p, QPointF(7, 13), QPointF(9, 13), ink::line, 0.8);
}

// Like teruTeruBozu, it hangs from a string at the top edge instead of standing.
void windChime(QPainter& p)
{
    strokeLine(p, QPointF(8, 0), QPointF(8, 4), ink::line, 1);
    QPainterPath bell;
    bell.moveTo(2, 13);
    bell.cubicTo(2, 2, 14, 2, 14, 13);
    bell.closeSubpath();
    celFill(p, bell, tone::glass, 1.5, 1);
    strokeLine(p, QPointF(4, 9), QPointF(7, 6), tone::ribbon.base, 1.2);
    strokeLine(p, QPointF(8, 13), QPointF(8, 17), ink::line, 0.8);
    celFill(p, roundRectPath(QRectF(4.5, 17, 7, 14), 1), tone::quiltAlt, 1, 0.9);
    strokeLine(p, QPointF(6, 21), QPointF(10, 21), tone::ribbon.base, 0.8);
}

void tanabata(QPainter& p)
{
    // This picture is taller than the others: its shadow lies at y 70. Each leaf entry is {x, y,
    // rotation in degrees} for a rotated ellipse.
    shadow(p, QPointF(24, 70), 18);
    celFill(p, roundRectPath(QRectF(13, 58, 22, 14), 3), tone::woodPale, 1.5, 1.1);
    celFill(p, capsulePath(QPointF(24, 60), QPointF(22, 4), 4), tone::leaf, 1, 1);
    for (double y : {20.0, 38.0})
        strokeLine(p, QPointF(20, y), QPointF(26, y), tone::leaf.shade, 1.2);
    const double leaves[][3] = {{10, 10, -35}, {34, 14, 30}, {8, 28, -25}, {36, 32, 35}, {12, 46, -20}, {34, 48, 25}};
    for (const auto& l : leaves) {
        p.save();
        p.translate(l[0], l[1]);
        p.rotate(l[2]);
        celFill(p, ellipsePath(QPointF(0, 0), 10, 3), tone::leaf, 1, 0.9);
        p.restore();
    }
    const Tone papers[3] = {tone::ribbon, tone::paleBlue, tone::quiltAlt};
    const double slips[][2] = {{6, 16}, {30, 22}, {14, 34}, {34, 40}, {4, 44}};
    // Five paper slips take the three colours in turn (i % 3).
    for (int i = 0; i < 5; ++i)
        celFill(p, roundRectPath(QRectF(slips[i][0], slips[i][1], 5, 11), 0.5), papers[i % 3], 0.8, 0.8);
}

void tsukimiDango(QPainter& p)
{
    // The stand is centred at x 30, under the dumplings rather than at the default centre.
    stand(p, 45, 36, 30);
    // Silver grass behind, the moon-viewing dumplings stacked in front.
    for (int i = 0; i < 3; ++i) {
        QPainterPath grass;
        grass.moveTo(8 + i * 3, 44);
        grass.quadTo(4 + i * 4, 20, 10 + i * 6, 4 + i * 3);
        strokePath(p, grass, tone::leaf.shade, 1.6);
        celFill(p, ellipsePath(QPointF(10 + i * 6, 6 + i * 3), 2.5, 5), tone::quiltAlt, 0.6, 0.8);
    }
    // Each row is {y, count}: 4 at y 34, 3 at y 26 and 1 at y 18. The x of each dumpling is 30 -
    // (count - 1) * 4.5 + i * 9, so a row of four sits at 16.5, 25.5, 34.5 and 43.5.
    const double rows[3][2] = {{34, 4}, {26, 3}, {18, 1}};
    for (int r = 0; r < 3; ++r)
        for (int i = 0; i < int(rows[r][1]); ++i)
            celFill(p, ellipsePath(QPointF(30 - (rows[r][1] - 1) * 4.5 + i * 9, rows[r][0]), 5, 4.5), tone::linen, 1.2, 1);
}

void jackOLantern(QPainter& p)
{
    shadow(p, QPointF(25.5, 45), 20);
    const Tone pumpkin{{244, 150, 60}, {210, 110, 40}, {255, 196, 110}};
    // The left and right lobes are drawn before the centre lobe, so the centre is in front.
    for (double x : {-10.0, 10.0, 0.0})
        celFill(p, ellipsePath(QPointF(25.5 + x, 28), 12, 15), pumpkin, 2, 1.1);
    celFill(p, roundRectPath(QRectF(23, 8, 5, 7), 1.5), tone::leaf, 1, 1);
    const QColor glow(255, 232, 120);
    fillPath(p, polygonPath({{15, 24}, {22, 24}, {18.5, 18}}), glow);
    fillPath(p, polygonPath({{29, 24}, {36, 24}, {32.5, 18}}), glow);
    QPainterPath grin;
    grin.moveTo(13, 31);
    grin.lineTo(17, 34);
    grin.lineTo(20, 31);
    grin.lineTo(24, 35);
    grin.lineTo(28, 31);
    grin.lineTo(32, 35);
    grin.lineTo(35, 31);
    grin.lineTo(38, 32);
    // The curve from the last tooth back to the start closes the grin's bottom edge.
    grin.quadTo(26, 44, 13, 31);
    fillPath(p, grin, glow);
}

void turkey(QPainter& p)
{
    stand(p, 46, 34);
    // Fan of tail feathers, round body, small head.
    const Tone feathers[3] = {tone::ribbon, tone::quiltAlt, tone::wood};
    // Seven feathers fan out from -60° to +60° in 20° steps about (25.5,30), each 13 px from the
    // pivot. Their colours cycle with i % 3. The body drawn afterwards covers the base of the fan.
    for (int i = 0; i < 7; ++i) {
        p.save();
        p.translate(25.5, 30);
        p.rotate(-60 + i * 20);
        celFill(p, ellipsePath(QPointF(0, -13), 5, 11), feathers[i % 3], 1, 0.9);
        p.restore();
    }
    celFill(p, ellipsePath(QPointF(25.5, 32), 11, 9), tone::wood, 2, 1.1);
    celFill(p, ellipsePath(QPointF(25.5, 21), 5, 5), tone::woodPale, 1, 1);
    fillPath(p, polygonPath({{25, 22}, {29, 23}, {25.5, 25}}), tone::trim.base);
    fillPath(p, ellipsePath(QPointF(24, 27), 1.5, 2.5), tone::ribbon.base);
    fillPath(p, ellipsePath(QPointF(24, 20), 0.9, 0.9), ink::eyeDark);
}

void christmasTree(QPainter& p)
{
    shadow(p, QPointF(25.5, 46), 16);
    celFill(p, roundRectPath(QRectF(18, 36, 15, 10), 2), tone::ribbon, 1, 1);
    // The tiers have tops at 4, 13 and 22 and half-widths of 12, 18 and 24. Each lower tier is
    // drawn over the one above it.
    for (int i = 0; i < 3; ++i) {
        const double top = 4 + i * 9, w = 12 + i * 6;
        celFill(p, polygonPath({{25.5, top}, {25.5 + w, top + 14}, {25.5 - w, top + 14}}), tone::leaf, 2, 1.1);
    }
    const Tone balls[3] = {tone::ribbon, tone::trim, tone::paleBlue};
    const double orn[][2] = {{20, 15}, {30, 22}, {17, 30}, {34, 32}, {25, 26}};
    for (int i = 0; i < 5; ++i)
        celFill(p, ellipsePath(QPointF(orn[i][0], orn[i][1]), 2, 2), balls[i % 3], 0.5, 0.7);
    celFill(p, polygonPath({{25.5, 0}, {27, 4}, {31, 4}, {28, 6.5}, {29, 10}, {25.5, 8}, {22, 10}, {23, 6.5}, {20, 4}, {24, 4}}),
            tone::trim, 0.6, 0.8);
}

using SeasonPainter = void (*)(QPainter&);
// Indexed by month - 1. The seventh entry is tanabata, which is why month 7 uses the bamboo place.
constexpr SeasonPainter kMonths[12] = {kagamiMochi, setsubunBeans, hinaDolls, easterEggs, koinobori, teruTeruBozu,
                                       tanabata,    windChime,     tsukimiDango, jackOLantern, turkey, christmasTree};

} // namespace

void drawSeasonalItem(QPainter& p, int month)
{
    // There is no range check: `month` must be 1 to 12.
    kMonths[month - 1](p);
}

QSize seasonalItemSize(int month)
{
    return SeasonalInfo(month).place.size();
}

void addSeasonalPainters(PainterTable& t)
{
    // Registers "sitem1" to "sitem12". `m` is captured by value, so each lambda keeps its own
    // month.
    for (int m = 1; m <= 12; ++m)
        t.pictures["sitem" + std::to_string(m)] = [m](const AssetSpec& entry, Studio& s) {
            // A Key backdrop draws the item alone on a blank canvas sized by the entry. Otherwise
            // it is painted over the room patch, with no translation, and returned opaque. Both
            // cases use the item's own coordinates.
            if (entry.backdrop == Backdrop::Key) {
                QImage canvas = blankCanvas(entry.width, entry.frameHeight);
                QPainter p;
                beginSmooth(p, &canvas);
                kMonths[m - 1](p);
                p.end();
                return keyed(canvas);
            }
            QImage img = s.roomPatch(m == 7 ? kBambooPlace : kFloorPlace);
            QPainter p;
            beginSmooth(p, &img);
            kMonths[m - 1](p);
            p.end();
            return opaque(img);
        };
}

} // namespace porun::assets
