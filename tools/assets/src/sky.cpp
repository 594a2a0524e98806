/*
 * Paints the view outside as a picture of the given size. The layers are a vertical gradient sky,
 * then the sun, or the moon and stars, or clouds, then hills and four roofs, and rain last for
 * weather 2. lightFor gives the colours for band 0 to 3 and greys them for weather 1 or 2.
 * paintSky uses band and weather to choose each feature on top of those colours.
 */
#include "sky.h"

#include "paint_kit.h"

#include <QLinearGradient>

namespace porun::assets {
namespace {

// Gradient top and bottom, hills, roofs and the lit windows.
struct SkyLight {
    QColor top, bottom, hills, roofs, windows;
};

SkyLight lightFor(int band, int weather)
{
    SkyLight l;
    // Band 3, and any value other than 0 to 2, takes the default colours.
    switch (band) {
    case 0: l = {{150, 196, 236}, {252, 214, 178}, {140, 180, 130}, {176, 120, 110}, {250, 236, 190}}; break;
    case 1: l = {{96, 164, 232}, {186, 224, 248}, {120, 176, 106}, {190, 110, 90}, {230, 236, 240}}; break;
    case 2: l = {{120, 106, 170}, {252, 160, 96}, {130, 110, 120}, {150, 84, 86}, {255, 210, 120}}; break;
    default: l = {{40, 52, 110}, {78, 86, 150}, {60, 72, 110}, {74, 62, 96}, {255, 214, 120}}; break;
    }
    // Weather 1 blends 55 % towards a grey level and weather 2 blends 70 %; blue blends towards
    // the level plus 12. Windows keep their colour. For band 1 with weather 1, top (96,164,232)
    // and level 166 give (134,...,202).
    if (weather > 0) {
        const double grey = weather == 1 ? 0.55 : 0.7;
        auto dull = [grey](QColor c, int level) {
            return QColor(int(c.red() * (1 - grey) + level * grey), int(c.green() * (1 - grey) + level * grey),
                          int(c.blue() * (1 - grey) + (level + 12) * grey));
        };
        // Level 80 for band 3, 150 for band 2 and 176 for any other band.
        const int level = band == 3 ? 80 : band == 2 ? 150 : 176;
        l.top = dull(l.top, level - 10);
        l.bottom = dull(l.bottom, level + 10);
        l.hills = dull(l.hills, level - 40);
        l.roofs = dull(l.roofs, level - 50);
    }
    return l;
}

void cloud(QPainter& p, QPointF c, double s, const QColor& body, const QColor& shade)
{
    QPainterPath path;
    path.addEllipse(c, 11 * s, 6 * s);
    path.addEllipse(c + QPointF(-9 * s, 2 * s), 7 * s, 5 * s);
    path.addEllipse(c + QPointF(9 * s, 2 * s), 8 * s, 5 * s);
    path.addEllipse(c + QPointF(2 * s, -4 * s), 7 * s, 6 * s);
    path = path.simplified();
    fillPath(p, path, body);
    // Subtracting the cloud shifted up by 2.5·s leaves a strip of that depth along its underside,
    // which takes the shade colour.
    fillPath(p, path.subtracted(path.translated(0, -2.5 * s)), shade);
}

} // namespace

QImage paintSky(int band, int weather, QSize size)
{
    const SkyLight l = lightFor(band, weather);
    QImage img(size, QImage::Format_RGB32);
    QPainter p;
    beginSmooth(p, &img);
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, l.top);
    g.setColorAt(1, l.bottom);
    p.fillRect(img.rect(), g);
    const double w = size.width(), h = size.height();

    if (weather == 0) {
        if (band == 3) {
            Grain grain(7);
            // Sixteen stars inside the top 55 % of the height.
            for (int i = 0; i < 16; ++i)
                fillPath(p, ellipsePath(QPointF(grain.range(2, w - 2), grain.range(2, h * 0.55)), 0.8, 0.8),
                         QColor(250, 246, 210));
            QPainterPath moon = ellipsePath(QPointF(w * 0.72, h * 0.28), 9, 9);
            // The crescent is the moon minus a disc offset by (5,-3).
            fillPath(p, moon.subtracted(ellipsePath(QPointF(w * 0.72 + 5, h * 0.28 - 3), 8, 8)), QColor(255, 240, 170));
        } else {
            const QPointF sun = band == 0 ? QPointF(w * 0.22, h * 0.52) : band == 1 ? QPointF(w * 0.75, h * 0.22)
                                                                             : QPointF(w * 0.3, h * 0.6);
            const QColor glow = band == 2 ? QColor(255, 150, 80) : QColor(255, 244, 190);
            fillPath(p, ellipsePath(sun, 13, 13), QColor(glow.red(), glow.green(), glow.blue(), 90));
            fillPath(p, ellipsePath(sun, 8, 8), band == 2 ? QColor(255, 190, 110) : QColor(255, 250, 220));
            cloud(p, QPointF(w * 0.6, h * 0.42), 0.8, QColor(255, 255, 255, 210), QColor(220, 226, 240, 200));
        }
    } else {
        const QColor body = band == 3 ? QColor(96, 100, 130) : QColor(214, 216, 222);
        const QColor shade = band == 3 ? QColor(76, 80, 110) : QColor(170, 174, 186);
        cloud(p, QPointF(w * 0.25, h * 0.2), 1.4, body, shade);
        cloud(p, QPointF(w * 0.78, h * 0.3), 1.2, body, shade);
        cloud(p, QPointF(w * 0.5, h * 0.1), 1.1, body.lighter(104), shade);
    }

    // Distant hills and the roofs of the town.
    QPainterPath hills;
    hills.moveTo(0, h * 0.72);
    hills.cubicTo(w * 0.25, h * 0.55, w * 0.45, h * 0.72, w * 0.6, h * 0.64);
    hills.cubicTo(w * 0.75, h * 0.56, w * 0.9, h * 0.66, w, h * 0.62);
    hills.lineTo(w, h);
    hills.lineTo(0, h);
    fillPath(p, hills, l.hills);
    // Each roof is {x, y as a fraction of height, width}. The x values and widths are fixed pixels
    // while y scales with the height, so the roofs cover x 4 to 88 at any size.
    const double roofs[][3] = {{4, 0.78, 20}, {22, 0.74, 18}, {44, 0.8, 22}, {64, 0.76, 24}};
    for (const auto& r : roofs) {
        const double x = r[0], y = h * r[1], rw = r[2];
        p.fillRect(QRectF(x + 2, y, rw - 4, h - y), l.roofs.lighter(125));
        fillPath(p, polygonPath({{x, y + 1}, {x + rw / 2, y - 8}, {x + rw, y + 1}}), l.roofs);
        // Only bands 2 and 3 show lit windows.
        if (band >= 2)
            p.fillRect(QRectF(x + rw / 2 - 2, y + 5, 3, 3), l.windows);
    }
    if (weather == 2) {
        const QColor rain = band == 3 ? QColor(150, 160, 200) : QColor(236, 240, 252);
        Grain grain(11);
        // Thirty streaks, each 3 px right and 9 px down, starting slightly beyond the top and left
        // edges.
        for (int i = 0; i < 30; ++i) {
            const QPointF a(grain.range(-6, w), grain.range(-4, h));
            strokeLine(p, a, a + QPointF(3, 9), rain, 1);
        }
    }
    p.end();
    return opaque(img);
}

} // namespace porun::assets
