/*
 * Gets the file type's icon from QFileIconProvider, rendered 32 by 32, or a null pixmap when there
 * is none.
 */
#include "file_icon.h"

#include <QFileIconProvider>
#include <QFileInfo>

QPixmap fileIcon(const QString& path)
{
    static constexpr int kIconSize = 32;
    const QFileIconProvider provider;
    const QIcon icon = provider.icon(QFileInfo(path));
    return icon.isNull() ? QPixmap() : icon.pixmap(kIconSize, kIconSize);
}
