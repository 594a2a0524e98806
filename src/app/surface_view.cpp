#include "surface_view.h"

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
    const QRect r = event->rect();
    painter.drawImage(r.topLeft(), surface_, r);
}

void SurfaceView::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (onPress)
        onPress(event->position().toPoint());
}
