/*
 * Gathers the hicolor PNGs beside the program into one icon, or falls back to the theme icon by
 * name when none exists.
 */
#include "app_icon.h"

#include <QFileInfo>

namespace {

constexpr int kWindowIconSizes[] = {16, 32, 48, 64, 128};
const QString kIconName = QStringLiteral("porun-atelier");

} // namespace

QIcon LoadAppIcon(const QString& appDir)
{
    QIcon icon;
    for (int size : kWindowIconSizes) {
        const QString file =
            QStringLiteral("%1/icons/hicolor/%2x%2/apps/%3.png").arg(appDir).arg(size).arg(kIconName);
        if (QFileInfo::exists(file))
            icon.addFile(file, QSize(size, size));
    }
    return icon.isNull() ? QIcon::fromTheme(kIconName) : icon;
}
