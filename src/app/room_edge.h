#pragma once

#include <QImage>
#include <QWidget>

class QRegion;

// The main window's client area is two pixels wider than the room. This
// strip beside the room's right edge repeats the room's last column of
// pixels, so the wall and the bed run on to the window's edge, darkened at
// night like the room.
class RoomEdge final : public QWidget {
public:
    RoomEdge(const QImage& room, QWidget* parent);

    // Repaints the strip when a change of the room reaches its last column.
    void follow(const QRegion& changed);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect lastColumn() const;

    const QImage& room_;
};
