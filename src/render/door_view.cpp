/*
 * Builds the open-door picture with a view through the doorway. The doorway is the bounding box of
 * the key-coloured pixels. Clipped to that box, it paints the sky colour, then the scene with its
 * bottom on the horizon, then flat land, then a lighter path that narrows towards the horizon.
 * Finally the original door is laid back over the view with TransparentDraw.
 */
#include "door_view.h"

#include "transparent_draw.h"

#include <QPainter>

namespace {

constexpr QRgb kKey = qRgb(255, 0, 128);
constexpr int kLandRows = 8;          // the bottom rows of a scene show the land
constexpr double kEyeHeight = 0.4;    // the horizon, down from the doorway's top
constexpr int kPathLighter = 118;     // the path is this much lighter than the land

QRect keyBounds(const QImage& image)
{
    // Grows by every key pixel; an image without any key pixel keeps a null rect, which counts as
    // empty.
    QRect r;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (kKey & 0xFFFFFF))
                r |= QRect(x, y, 1, 1);
    return r;
}

QColor meanColour(const QImage& image, const QRect& area)
{
    long sum[3] = {0, 0, 0};
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb c = image.pixel(x, y);
            sum[0] += qRed(c);
            sum[1] += qGreen(c);
            sum[2] += qBlue(c);
        }
    // A zero-sized area divides by 1 and gives black.
    const long n = std::max<long>(1, long(area.width()) * area.height());
    return QColor(int(sum[0] / n), int(sum[1] / n), int(sum[2] / n));
}

} // namespace

QImage DoorWithView(const QImage& openDoor, const QImage& skyScene)
{
    const QRect opening = keyBounds(openDoor);
    if (opening.isEmpty() || skyScene.isNull())
        return openDoor;
    const int sw = skyScene.width(), sh = skyScene.height();
    // For example, an opening with top 100 and height 200 puts the horizon at 100 + 80 = 180.
    const int horizon = opening.top() + int(opening.height() * kEyeHeight);
    const QColor land = meanColour(skyScene, QRect(0, sh - kLandRows, sw, kLandRows));

    QImage view = openDoor.copy();
    QPainter p(&view);
    p.setClipRect(opening);
    // The mean of the scene's top row fills the sky above the strip and at its sides.
    p.fillRect(opening, meanColour(skyScene, QRect(0, 0, sw, 1)));
    // Centres a wider scene on the opening; a narrower scene gives cut 0 and sits at the left.
    const int cut = std::max(0, (sw - opening.width()) / 2);
    // The scene's last row ends just above the horizon. With sh 76 and horizon 180, it covers rows
    // 104 to 179.
    p.drawImage(QPoint(opening.left(), horizon - sh), skyScene, QRect(cut, 0, opening.width(), sh));
    p.fillRect(QRect(opening.left(), horizon, opening.width(), opening.bottom() - horizon + 1), land);
    const double mid = opening.center().x() + 0.5, foot = opening.width() / 4.0;
    const double bottom = opening.bottom() + 1;
    // The path is 2 pixels wide at the horizon and widens to half the opening at the bottom. For
    // example, an 80-pixel opening gives foot 20, a 40-pixel-wide base.
    const QPointF path[] = {{mid - 1, double(horizon)}, {mid + 1, double(horizon)},
                            {opening.right() + 1 - foot, bottom}, {opening.left() + foot, bottom}};
    p.setPen(Qt::NoPen);
    p.setBrush(land.lighter(kPathLighter));
    p.drawPolygon(path, 4);
    p.end();
    TransparentDraw(view, 0, 0, 0, 0, openDoor);
    return view;
}
