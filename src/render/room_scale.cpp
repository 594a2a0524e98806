/*
 * Sets how Qt scales the room window and maps presses back to room pixels. ChooseRoomScale sets
 * the scaling environment or rounding policy before the application exists. DrawRoomPixels paints
 * without smoothing. PixelUnder floors a press's place to the pixel it falls in.
 */
#include "room_scale.h"

#include <QGuiApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>
#include <cmath>
#include <optional>

namespace {

constexpr int kLargestScale = 3;

// The scale that ATELIER_SCALE forces: 1, 2 or 3; nothing for other values.
std::optional<int> forcedScale(const QByteArray& value)
{
    bool ok = false;
    // Surrounding spaces are trimmed, so " 2 " is accepted; "2.5" or an empty value fail toInt.
    const int scale = value.trimmed().toInt(&ok);
    if (!ok || scale < 1 || scale > kLargestScale)
        return std::nullopt;
    return scale;
}

} // namespace

void ChooseRoomScale()
{
    if (const std::optional<int> forced = forcedScale(qgetenv("ATELIER_SCALE"))) {
        // The screen's own ratio no longer counts, only the forced factor.
        qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
        qunsetenv("QT_SCREEN_SCALE_FACTORS");
        // A forced scale of 2 sets QT_SCALE_FACTOR to "2".
        qputenv("QT_SCALE_FACTOR", QByteArray::number(*forced));
        return;
    }
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
}

void DrawRoomPixels(QPainter& painter, const QRect& area, const QImage& picture)
{
    if (picture.isNull()) {
        painter.fillRect(area, Qt::black);
        return;
    }
    // Smoothing is turned off so that scaled room pixels stay hard-edged squares.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(area.topLeft(), picture, area);
}

QPoint PixelUnder(const QWidget& widget, const QSinglePointEvent& press)
{
    const QPointF at = press.scenePosition() - widget.mapTo(widget.window(), QPointF(0, 0));
    // Flooring, unlike truncation, maps -0.3 to -1, so a press just left of or above the widget
    // does not land on pixel 0.
    return QPoint(int(std::floor(at.x())), int(std::floor(at.y())));
}
