/*
 * Paints the 24-by-24 pictures on demand. KindPicture makes a transparent pixmap with one brown
 * outline pen for every shape. Kind 0 becomes food and 16 a book, kinds up to 4 a raw-material
 * shape, and anything else a flask. The flask is coloured from the compound's raw inputs.
 */
#include "kind_pictures.h"

#include "state/items.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kSize = 24;

// The mean of the colours of a compound's raw materials.
QColor blendOf(int inputs)
{
    int r = 0, g = 0, b = 0, n = 0;
    // Bit raw − 1 of inputs marks raw slot raw, so 0b0101 names slots 1 and 3. Their channels are
    // summed and divided as integers.
    for (int raw = material::kFirstRaw; raw <= material::kLastRaw; ++raw)
        if (inputs & (1 << (raw - 1))) {
            const QColor c(MaterialInfo(raw).colour);
            r += c.red(), g += c.green(), b += c.blue(), ++n;
        }
    // With no input bits set, the flask is grey.
    return n == 0 ? QColor(Qt::gray) : QColor(r / n, g / n, b / n);
}

void paintFood(QPainter& p)
{
    p.setBrush(QColor(0xD8, 0x30, 0x30));
    p.drawEllipse(QRectF(4, 6, 16, 15));
    p.setBrush(QColor(0x4C, 0xAF, 0x50));
    p.drawEllipse(QRectF(12, 2, 7, 5));
}

void paintRaw(QPainter& p, int slot)
{
    p.setBrush(QColor(MaterialInfo(slot).colour));
    // Slot 1 is a leaf, slots 2 and 3 an ingot, and any other slot a dome of earth.
    switch (slot) {
    case 1: { // a leaf
        QPainterPath leaf;
        leaf.moveTo(4, 20);
        leaf.cubicTo(4, 6, 14, 3, 21, 3);
        leaf.cubicTo(21, 12, 16, 20, 4, 20);
        p.drawPath(leaf);
        break;
    }
    case 2: case 3: { // an ingot
        const QPolygonF ingot{{3, 18}, {7, 9}, {17, 9}, {21, 18}};
        p.drawPolygon(ingot);
        break;
    }
    default: // a heap of earth
        // Angles are in sixteenths of a degree, so 0 to 180 degrees is the upper half of an
        // ellipse centred at y 20: a dome sitting on that line. The rectangle's lower half lies
        // outside the pixmap.
        p.drawChord(QRectF(2, 8, 20, 24), 0, 180 * 16);
        break;
    }
}

void paintCompound(QPainter& p, int slot)
{
    QPainterPath flask;
    flask.moveTo(9, 3);
    flask.lineTo(15, 3);
    flask.lineTo(15, 9);
    flask.lineTo(21, 20);
    flask.lineTo(3, 20);
    flask.lineTo(9, 9);
    flask.closeSubpath();
    p.setBrush(blendOf(MaterialInfo(slot).inputs));
    p.drawPath(flask);
}

void paintBook(QPainter& p)
{
    p.setBrush(QColor(0x30, 0x50, 0xA0));
    p.drawRect(QRectF(5, 3, 14, 18));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(7, 17, 12, 3));
}

} // namespace

QPixmap KindPicture(int kind)
{
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x40, 0x30, 0x20), 1));
    if (kind == kFoodPicture)
        paintFood(p);
    else if (kind == kBookPicture)
        paintBook(p);
    else if (kind <= 4)
        paintRaw(p, kind);
    else
        paintCompound(p, kind);
    return pixmap;
}
