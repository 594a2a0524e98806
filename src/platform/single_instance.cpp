#include "single_instance.h"

#include "safe_file.h"
#include "show_request_socket.h"
#include "user_folders.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

QString socketPathFor(const QString& appDir)
{
    const QByteArray hash = QCryptographicHash::hash(appDir.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    return QDir(userRuntimeFolder()).filePath(QStringLiteral("porun_atelier-%1.sock").arg(QString::fromLatin1(hash)));
}

// Opens the lock for reading and writing, or only for reading when another
// user running the same program folder made it: either takes the lock.
int openLock(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    return fd >= 0 || errno != EACCES ? fd : ::open(name.constData(), O_RDONLY | O_CLOEXEC);
}

} // namespace

SingleInstance::SingleInstance(const QString& appDir)
    : lockPath_(QDir(appDir).filePath(QStringLiteral("dat/.lock"))), socketPath_(socketPathFor(appDir))
{
    // An advisory lock on the file: the system lets it go when the run
    // ends, however it ends, so a crashed run never keeps the next out.
    // A new atelier's data folder is made here, so its first start can lock.
    QDir().mkpath(QFileInfo(lockPath_).path());
    lockFile_ = openLock(lockPath_);
    if (lockFile_ >= 0 && ::flock(lockFile_, LOCK_EX | LOCK_NB) == 0) {
        role_ = Role::First;
        listener_ = std::make_unique<ShowRequestListener>(socketPath_, [this] {
            if (show_)
                show_();
        });
        return;
    }
    const bool heldByAGame = lockFile_ >= 0 && errno == EWOULDBLOCK;
    if (askToShow(socketPath_) || heldByAGame) {
        role_ = Role::Second;
        return;
    }
    const safefile::ReadResult inTheWay = safefile::read(lockPath_);
    problem_ = QStringLiteral("起動の確認に使うファイルを作れません。\r\n%1").arg(QDir::toNativeSeparators(lockPath_));
    if (!inTheWay.problem.reason.isEmpty())
        problem_ += QStringLiteral("\r\n%1").arg(inTheWay.problem.reason);
}

SingleInstance::~SingleInstance()
{
    if (lockFile_ >= 0)
        ::close(lockFile_);
}

void SingleInstance::onShowRequest(std::function<void()> show) { show_ = std::move(show); }
