/*
 * Copies a picture onto the target pixel by pixel, skipping pixels that equal KeyColor. A positive
 * size unlike the picture's own scales it first. The result is brought to RGB32 so each row reads
 * as QRgb, and only the overlap with the target is visited.
 */
#include "transparent_draw.h"

#include "state/game_state.h"

#include <QRect>

void TransparentDraw(QImage& target, int x, int y, int width, int height, const QImage& picture)
{
    if (picture.isNull())
        return;
    const bool mirrored = width < 0 && width == -picture.width();
    const bool scaled = width > 0 && height > 0 && (width != picture.width() || height != picture.height());
    const QImage source = scaled ? picture.scaled(width, height, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                                 : picture;
    const QImage pixels = source.format() == QImage::Format_RGB32 ? source
                                                                  : source.convertToFormat(QImage::Format_RGB32);
    const QRect area = QRect(x, y, pixels.width(), pixels.height()).intersected(target.rect());
    for (int ty = area.top(); ty <= area.bottom(); ++ty) {
        const QRgb* from = reinterpret_cast<const QRgb*>(pixels.constScanLine(ty - y));
        QRgb* to = reinterpret_cast<QRgb*>(target.scanLine(ty));
        for (int tx = area.left(); tx <= area.right(); ++tx) {
            // Mirroring reverses the columns: a 40-wide picture drawn at width -40 puts source
            // column 39 at target column x.
            const int sx = mirrored ? pixels.width() - 1 - (tx - x) : tx - x;
            const QRgb v = from[sx] | 0xFF000000u;
            if (v != KeyColor)
                to[tx] = v;
        }
    }
}
