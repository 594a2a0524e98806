/*
 * Paints the close-up bust once into a 512-pixel master, copies its head square onto a round badge
 * with a thick outline, and scales that master to each requested size. writeIconTheme saves one
 * PNG per size from kIconSizes into a hicolor theme tree, stopping at the first folder or file
 * that fails.
 */
#include "app_icon.h"

#include "bust.h"
#include "paint_kit.h"

#include <QDir>

namespace porun::assets {
namespace {

// The square of the close-up around the face, the eyes a little above its middle.
constexpr QRect kHeadSquare{38, 84, 280, 280};
constexpr int kMaster = 512;

QImage paintMaster()
{
    QImage bust = blankCanvas(360, 600);
    {
        // The inner block ends this painter before the bust is read below, so its painting is
        // finished when it is copied.
        QPainter p;
        beginSmooth(p, &bust);
        BustPose pose;
        pose.eyeFrame = 3; // cheerful
        pose.mouthRow = 1; // open smile
        pose.blush = true;
        drawBust(p, pose);
    }
    QImage icon(kMaster, kMaster, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter p;
    beginSmooth(p, &icon);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // A 16 px margin on each side leaves a 480 px badge with transparent corners; the 14 px
    // outline reaches only 7 px past it.
    const QRectF badge(16, 16, kMaster - 32, kMaster - 32);
    const QPainterPath round = ellipsePath(badge.center(), badge.width() / 2, badge.height() / 2);
    fillPath(p, round, tone::wall.light);
    p.save();
    // The clip keeps the square crop inside the round badge.
    p.setClipPath(round);
    p.drawImage(QRectF(0, 0, kMaster, kMaster), bust, kHeadSquare);
    p.restore();
    strokePath(p, round, ink::line, 14);
    return icon;
}

} // namespace

QImage paintAppIcon(int size)
{
    // Painted once, on the first call; each size is scaled down from it with smooth filtering,
    // then converted from premultiplied to plain ARGB.
    static const QImage master = paintMaster();
    return master.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32);
}

bool writeIconTheme(const QString& themeRoot)
{
    for (int size : kIconSizes) {
        // Both %2 markers take the same size: root "/t" and 48 give "/t/hicolor/48x48/apps".
        const QString dir = QStringLiteral("%1/hicolor/%2x%2/apps").arg(themeRoot).arg(size);
        // Sizes written before a failure stay on disk.
        if (!QDir().mkpath(dir) || !paintAppIcon(size).save(dir + QStringLiteral("/porun-atelier.png"), "PNG"))
            return false;
    }
    return true;
}

} // namespace porun::assets
