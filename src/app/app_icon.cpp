#include "app_icon.h"

#include <QDir>

QIcon LoadAppIcon(const QString& appDir)
{
    QIcon own;
    const QDir theme(appDir + QStringLiteral("/icons/hicolor"));
    for (const QString& size : theme.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        own.addFile(theme.filePath(size + QStringLiteral("/apps/porun-atelier.png")));
    return QIcon::fromTheme(QStringLiteral("porun-atelier"), own);
}
