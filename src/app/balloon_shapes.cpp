/*
 * Draws the balloon's white rounded body and its tail, which is masked by KeyColor.
 */
#include "balloon_shapes.h"

#include "state/game_state.h"

#include <QBitmap>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

BalloonShape::BalloonShape(QWidget* parent) : QWidget(parent)
{
    // Clicks fall through this widget to whatever lies beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void BalloonShape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    // Corners have a 24-pixel radius and are antialiased.
    path.addRoundedRect(rect(), 24, 24);
    painter.fillPath(path, Qt::white);
}

BalloonTail::BalloonTail(const QImage& picture, QWidget* parent) : QLabel(parent)
{
    // A null picture leaves an empty label.
    if (picture.isNull())
        return;
    QPixmap tail = QPixmap::fromImage(picture);
    // Pixels equal to KeyColor are left out of the mask and become transparent.
    tail.setMask(QBitmap::fromImage(picture.createMaskFromColor(KeyColor, Qt::MaskInColor)));
    setPixmap(tail);
}

// Accepting the press keeps it from reaching the parent.
void BalloonTail::mousePressEvent(QMouseEvent* event) { event->accept(); }
