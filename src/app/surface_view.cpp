/*
 * Shows a surface held by reference, not copied, so it must outlive this view. Each repaint
 * redraws only the damaged rectangle from it through DrawRoomPixels. A press goes through
 * PixelUnder to onPress, when that is set.
 */
#include "surface_view.h"

#include "render/room_scale.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

SurfaceView::SurfaceView(const QImage& surface, QWidget* parent) : QWidget(parent), surface_(surface)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SurfaceView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    DrawRoomPixels(painter, event->rect(), surface_);
}

void SurfaceView::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (onPress)
        onPress(PixelUnder(*this, *event));
}
