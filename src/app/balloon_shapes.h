#pragma once

#include <QWidget>

// The balloon's body `shp_msg`: a rounded rectangle filled white, without a
// border line.
class BalloonShape final : public QWidget {
public:
    explicit BalloonShape(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The balloon's tail `huki`: a white hook tapering down and to the right,
// towards the close-up; the room shows around it.
class BalloonTail final : public QWidget {
public:
    explicit BalloonTail(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};
