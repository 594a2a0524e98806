#pragma once

#include <QImage>
#include <QLabel>
#include <QWidget>

// The balloon's body `shp_msg`: a rounded rectangle filled white, without a
// border line. Like any shape it takes no clicks: they go to the room.
class BalloonShape final : public QWidget {
public:
    explicit BalloonShape(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The balloon's tail `huki`: its picture (a white hook towards the close-up)
// with the KeyColor pixels left out, so that the room shows around it. It
// takes the clicks on it, which do nothing.
class BalloonTail final : public QLabel {
public:
    BalloonTail(const QImage& picture, QWidget* parent);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
