/*
 * Makes file writes fail in the ways a user's machine can. It provides a tiny tmpfs mounted over a
 * temporary folder (root only), a lowered file-size limit, and a child process killed at a chosen
 * commit step. Each scoped helper undoes its change in its destructor, so the fault lasts only
 * while the object lives. Small readers and writers for test files complete it.
 */
#include "file_traps.h"

#include "platform/safe_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

SmallDisk::SmallDisk(int kibibytes)
{
    // Without root no mount is tried; mounted_ stays false, so the destructor skips the unmount.
    if (::geteuid() != 0) {
        whyNot_ = QStringLiteral("mounting a small file system needs root");
        return;
    }
    // For 64 kibibytes the options read "size=64k,mode=0755"; the temporary folder itself becomes
    // the mount point.
    const QByteArray options = "size=" + QByteArray::number(kibibytes) + "k,mode=0755";
    if (::mount("tmpfs", QFile::encodeName(dir_.path()).constData(), "tmpfs", 0, options.constData()) != 0) {
        whyNot_ = QStringLiteral("mount failed: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    mounted_ = true;
}

SmallDisk::~SmallDisk()
{
    // MNT_DETACH unmounts lazily, so the folder is released even while a file in it is still open.
    if (mounted_)
        ::umount2(QFile::encodeName(dir_.path()).constData(), MNT_DETACH);
}

void SmallDisk::fill()
{
    QFile filler(dir_.filePath(QStringLiteral(".filler")));
    // Unbuffered, so each write reaches the file system and a short write shows the disk is full
    // at once.
    filler.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered);
    const QByteArray block(4096, 'f');
    // Whole 4096-byte blocks go first until one is written short; single bytes then take whatever
    // space remains.
    while (filler.write(block) == block.size()) {
    }
    // The last partial block too.
    while (filler.write("f", 1) == 1) {
    }
}

void SmallDisk::unfill() { QFile::remove(dir_.filePath(QStringLiteral(".filler"))); }

bool SmallDisk::makeReadOnly()
{
    return ::mount("tmpfs", QFile::encodeName(dir_.path()).constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

FileSizeLimit::FileSizeLimit(rlim_t bytes)
{
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    // Ignoring SIGXFSZ makes a write past the limit fail with EFBIG instead of ending the process.
    // The old handler is kept for the destructor.
    savedHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit changes, so the destructor can raise it back.
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit()
{
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, savedHandler_);
}

bool writesAnyFile() { return ::geteuid() == 0; }

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void putBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(bytes);
}

QStringList namesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

namespace {
QString settingsFolderNow()
{
    // QSettings offers no getter for its path, so the file name of a probe reveals the current
    // user-scope INI folder. Nothing is set on the probe.
    const QSettings probe(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("porun_atelier-test-probe"));
    return QFileInfo(probe.fileName()).absolutePath();
}
} // namespace

// saved_ is read before setPath, so the destructor can restore the earlier folder.
SettingsFolder::SettingsFolder(const QString& folder) : folder_(folder), saved_(settingsFolderNow())
{
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
}

SettingsFolder::~SettingsFolder() { QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, saved_); }

QString SettingsFolder::file() const { return folder_ + QStringLiteral("/porun_atelier.ini"); }

ChildEnd killedAfterCommitStep(int step, const std::function<bool()>& work)
{
    const pid_t child = fork();
    if (child == 0) {
        // In the child only: once the commit reports step `step` done, the child sends itself
        // SIGKILL, so nothing after that step runs.
        safefile::setCommitStepWatcher([step](int done) {
            if (done == step)
                ::kill(::getpid(), SIGKILL);
        });
        // _exit skips destructors and atexit handlers, which belong to the parent's copy of the
        // test.
        _exit(work() ? 0 : 1);
    }
    int status = 0;
    // A failed fork or wait, a nonzero exit and any other signal all count as Failed.
    if (child < 0 || ::waitpid(child, &status, 0) != child)
        return ChildEnd::Failed;
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        return ChildEnd::Killed;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? ChildEnd::Finished : ChildEnd::Failed;
}
