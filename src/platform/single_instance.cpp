#include "single_instance.h"

#include "safe_file.h"
#include "show_request_socket.h"
#include "user_folders.h"

#include <QCryptographicHash>
#include <QDir>

namespace {

QString baseNameFor(const QString& appDir)
{
    const QByteArray hash = QCryptographicHash::hash(appDir.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    return QDir(userRuntimeFolder()).filePath(QStringLiteral("porun_atelier-%1").arg(QString::fromLatin1(hash)));
}

} // namespace

SingleInstance::SingleInstance(const QString& appDir)
    : lockPath_(baseNameFor(appDir) + QStringLiteral(".lock")),
      socketPath_(baseNameFor(appDir) + QStringLiteral(".sock")),
      lock_(lockPath_)
{
    // Only a dead owner makes a lock stale, however long the game has run.
    lock_.setStaleLockTime(0);
    QDir().mkpath(QFileInfo(lockPath_).absolutePath());
    if (lock_.tryLock(0)) {
        role_ = Role::First;
        listener_ = std::make_unique<ShowRequestListener>(socketPath_, [this] {
            if (show_)
                show_();
        });
        return;
    }
    qint64 pid = 0;
    QString host, application;
    const bool heldByAGame = lock_.error() == QLockFile::LockFailedError && QFileInfo(lockPath_).isFile()
                             && lock_.getLockInfo(&pid, &host, &application);
    if (askToShow(socketPath_) || heldByAGame) {
        role_ = Role::Second;
        return;
    }
    const safefile::ReadResult inTheWay = safefile::read(lockPath_);
    problem_ = QStringLiteral("起動の確認に使うファイルを作れません。\r\n%1").arg(QDir::toNativeSeparators(lockPath_));
    if (!inTheWay.problem.reason.isEmpty())
        problem_ += QStringLiteral("\r\n%1").arg(inTheWay.problem.reason);
}

SingleInstance::~SingleInstance() = default;

void SingleInstance::onShowRequest(std::function<void()> show) { show_ = std::move(show); }
