// Pictures of the windows around the room: the speech balloon's tail and the
// small pictures of the kinds of food, books and materials.
#include "materials.h"
#include "painters.h"
#include "paint_kit.h"

namespace porun::assets {
namespace {

// A white hook from the balloon's lower edge down and to the right, towards
// the close-up; no outline, like the balloon itself.
QImage balloonTail()
{
    QImage canvas = blankCanvas(32, 32);
    QPainter p;
    beginSmooth(p, &canvas);
    QPainterPath tail;
    tail.moveTo(0, 0);
    tail.lineTo(20, 0);
    tail.cubicTo(20, 12, 24, 22, 31, 30);
    tail.cubicTo(20, 28, 8, 18, 0, 0);
    tail.closeSubpath();
    fillPath(p, tail, QColor(255, 255, 255));
    p.end();
    return keyed(canvas);
}

// A parchment tile that every kind picture sits on.
void tile(QPainter& p)
{
    p.fillRect(QRect(0, 0, 24, 24), tone::woodPale.base);
    celFill(p, roundRectPath(QRectF(1, 1, 22, 22), 3), {{252, 242, 220}, {236, 218, 186}, {255, 250, 238}}, 1.5, 1);
}

QImage kindPicture(const std::function<void(QPainter&)>& draw)
{
    QImage img(24, 24, QImage::Format_RGB32);
    QPainter p;
    beginSmooth(p, &img);
    tile(p);
    draw(p);
    p.end();
    return opaque(img);
}

void food(QPainter& p)
{
    // A rice ball with its seaweed band.
    celFill(p, polygonPath({{12, 4}, {20, 18}, {4, 18}}).united(roundRectPath(QRectF(4, 10, 16, 9), 4)), tone::linen, 1.5, 1);
    p.fillRect(QRectF(9, 13, 6, 6), QColor(60, 84, 72));
}

void book(QPainter& p)
{
    celFill(p, roundRectPath(QRectF(6, 4, 13, 16), 1.5), tone::ribbon, 1.5, 1);
    p.fillRect(QRectF(7, 18, 11, 2), tone::linen.base);
    strokeLine(p, QPointF(8, 4.5), QPointF(8, 18), tone::ribbon.shade, 1.2);
    p.fillRect(QRectF(11, 8, 5, 2), tone::trim.base);
}

} // namespace

void addInterfacePainters(PainterTable& t)
{
    t.pictures["huki"] = [](const AssetSpec&, Studio&) { return balloonTail(); };
    t.pictures["kind_food"] = [](const AssetSpec&, Studio&) { return kindPicture(food); };
    t.pictures["kind_book"] = [](const AssetSpec&, Studio&) { return kindPicture(book); };
    for (int slot = 1; slot <= 15; ++slot)
        t.pictures["kind_mat" + std::to_string(slot)] = [slot](const AssetSpec&, Studio&) {
            return kindPicture([slot](QPainter& p) { drawMaterial(p, slot, QPointF(12, 12.5), 16); });
        };
}

} // namespace porun::assets
