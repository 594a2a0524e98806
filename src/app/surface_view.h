#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

// A picture control that shows an off-screen surface kept elsewhere (the
// close-up, the balloon's text); drawing into the surface and calling
// update() shows the change. Clicks on it are its own: they do not reach the
// room under it.
class SurfaceView final : public QWidget {
public:
    SurfaceView(const QImage& surface, QWidget* parent);

    // Called with the point of a press of any mouse button, if set.
    std::function<void(QPoint)> onPress;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    const QImage& surface_;
};
