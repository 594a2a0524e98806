/*
 * Paints the strip beside the room by stretching the room image's last column across the strip's
 * width, and repaints it only for changes that reach that column.
 */
#include "room_edge.h"

#include <QPainter>
#include <QRegion>

RoomEdge::RoomEdge(const QImage& room, QWidget* parent) : QWidget(parent), room_(room)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QRect RoomEdge::lastColumn() const { return QRect(room_.width() - 1, 0, 1, room_.height()); }

void RoomEdge::follow(const QRegion& changed)
{
    if (changed.intersects(lastColumn()))
        update();
}

void RoomEdge::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // The strip is black until the room image exists.
    if (room_.isNull()) // the room is not drawn yet
        painter.fillRect(rect(), Qt::black);
    else
        painter.drawImage(rect(), room_, lastColumn());
}
