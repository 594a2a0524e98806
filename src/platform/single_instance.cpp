#include "single_instance.h"

#include <QCryptographicHash>
#include <QDir>

namespace {
QString lockPathFor(const QString& appDir)
{
    const QByteArray hash = QCryptographicHash::hash(appDir.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    return QDir::temp().filePath(QStringLiteral("porun_atelier-%1.lock").arg(QString::fromLatin1(hash)));
}
} // namespace

SingleInstance::SingleInstance(const QString& appDir) : lock_(lockPathFor(appDir)), first_(lock_.tryLock(0)) {}
