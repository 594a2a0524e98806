#include "balloon_shapes.h"

#include <QPainter>
#include <QPainterPath>

namespace {

void fillWhite(QWidget* widget, const QPainterPath& path)
{
    QPainter painter(widget);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(path, Qt::white);
}

} // namespace

BalloonShape::BalloonShape(QWidget* parent) : QWidget(parent) {}

void BalloonShape::paintEvent(QPaintEvent*)
{
    QPainterPath path;
    path.addRoundedRect(rect(), 24, 24);
    fillWhite(this, path);
}

BalloonTail::BalloonTail(QWidget* parent) : QWidget(parent) {}

void BalloonTail::paintEvent(QPaintEvent*)
{
    // From a broad root under the balloon to a point at the lower right.
    QPainterPath path;
    path.moveTo(0, 0);
    path.lineTo(22, 0);
    path.quadTo(24, 18, 32, 32);
    path.quadTo(12, 22, 0, 0);
    fillWhite(this, path);
}
