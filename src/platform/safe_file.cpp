/*
 * Reads and writes the game's files with POSIX calls on Qt paths. A read passes a status check,
 * then an fstat of the opened descriptor, then a capped read loop. A write is staged by stageBytes
 * into a hidden file beside its target, named by temporaryNameFor, and a Batch collects these
 * until commit renames each over its target and syncs the folders. A journaled batch of several
 * files puts its record in place before the first rename and removes it after the last, with
 * stepDone reporting every step to an optional watcher. removeLeftovers deletes staged files whose
 * writing process no longer exists.
 */
#include "safe_file.h"

#include "batch_journal.h"

#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <csignal>
#include <set>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace safefile {

namespace {

// QFile::encodeName gives the local 8-bit form of the path that the system calls take.
QByteArray native(const QString& path) { return QFile::encodeName(path); }

QString kindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return QStringLiteral("フォルダ");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("デバイス");
    if (S_ISFIFO(mode))
        return QStringLiteral("名前付きパイプ");
    if (S_ISSOCK(mode))
        return QStringLiteral("ソケット");
    return QStringLiteral("特殊なファイル");
}

FileProblem notRegular(const QString& path, mode_t mode)
{
    return {path, QStringLiteral("%1であり、通常のファイルではありません").arg(kindOf(mode))};
}

FileProblem systemProblem(const QString& path, int error) { return {path, reasonFor(error)}; }

FileProblem tooLarge(const QString& path, qint64 cap)
{
    // The cap is shown in whole MiB, rounded down: the default cap shows as 16.
    return {path, QStringLiteral("%1 MiB を超える大きさです").arg(cap / (1024 * 1024))};
}

// Where a write to `path` lands: the file itself, or the end of its chain of
// symbolic links.
bool resolveTarget(const QString& path, QString* target, FileProblem* problem)
{
    const QFileInfo info(path);
    if (!info.isSymLink()) {
        *target = info.absoluteFilePath();
        return true;
    }
    *target = info.canonicalFilePath();
    if (target->isEmpty()) {
        *problem = {path, QStringLiteral("リンク先が見つかりません")};
        return false;
    }
    return true;
}

bool writeAll(int fd, const QByteArray& bytes, int* error)
{
    const char* data = bytes.constData();
    size_t left = size_t(bytes.size());
    // write may take fewer bytes than asked, so the loop goes on from where it stopped; EINTR is
    // retried, and any other error stops it with errno kept.
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            *error = errno;
            return false;
        }
        data += written;
        left -= size_t(written);
    }
    return true;
}

// Creates a file of a fresh name beside `target` with `create`, which
// returns 0 or the error number; tries another name while the name is taken.
template <typename Create>
int createBeside(const QString& target, QString* temporary, Create create)
{
    // One counter for the whole process, drawn atomically, so calls on different threads get
    // different numbers; with the pid in the name, other processes cannot collide either.
    static std::atomic<unsigned> counter{0};
    int error = EEXIST;
    // Stops at the first result that is not EEXIST, success (0) or another error, or after 100
    // taken names, returning EEXIST.
    for (int attempt = 0; attempt < 100 && error == EEXIST; ++attempt) {
        *temporary = temporaryNameFor(target, QString::number(counter.fetch_add(1)));
        error = create(native(*temporary));
    }
    return error;
}

// Writes `bytes` whole into a new file beside `target`, synced and checked.
// The target keeps its permissions in the new file.
bool stageBytes(const QString& target, const QByteArray& bytes, const struct stat* existing, QString* temporary,
                FileProblem* problem)
{
    int fd = -1;
    // The new file starts with the target's permission bits, setuid and sticky included, or 0666
    // for a new target; open narrows either by the umask.
    const mode_t mode = existing ? existing->st_mode & 07777 : 0666;
    const int created = createBeside(target, temporary, [&](const QByteArray& name) {
        fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        return fd < 0 ? errno : 0;
    });
    if (created != 0) {
        *problem = systemProblem(target, created);
        return false;
    }
    int error = 0;
    struct stat written {};
    bool ok = writeAll(fd, bytes, &error);
    // fchmod puts back the target's exact bits, which the umask may have narrowed at open.
    if (ok && existing)
        ::fchmod(fd, existing->st_mode & 07777);
    // Syncing before any rename puts the content on disk before a name points at it, so a crash
    // after the rename cannot leave the target empty or cut short.
    if (ok && ::fsync(fd) != 0) {
        error = errno;
        ok = false;
    }
    if (ok && ::fstat(fd, &written) != 0) {
        error = errno;
        ok = false;
    }
    // When an earlier step failed, the size counts as right, so that the error number and not a
    // size mismatch is reported.
    const bool sizeRight = !ok || written.st_size == bytes.size();
    // close can report a write error held back until then; it counts only when nothing failed
    // before.
    if (::close(fd) != 0 && ok) {
        error = errno;
        ok = false;
    }
    if (ok && sizeRight)
        return true;
    ::unlink(native(*temporary).constData());
    *problem = ok ? FileProblem{target, QStringLiteral("書き込んだ大きさが合いません")} : systemProblem(target, error);
    return false;
}

// Follows the steps of a journaled commit for a test.
std::function<void(int)>& commitStepWatcher()
{
    // Empty until a watcher is set, so stepDone then does nothing.
    static std::function<void(int)> afterStep;
    return afterStep;
}

void stepDone(int step)
{
    if (commitStepWatcher())
        commitStepWatcher()(step);
}

} // namespace

void syncFolder(const QString& folder)
{
    // Best effort: a folder that cannot be opened is passed over, and the result of fsync is not
    // looked at.
    const int fd = ::open(native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

void setCommitStepWatcher(std::function<void(int step)> afterStep) { commitStepWatcher() = std::move(afterStep); }

FileProblem contentTooLarge(const QString& path, qint64 cap)
{
    return {path, QStringLiteral("書き込む内容が %1 MiB を超えるため、読み込めなくなります").arg(cap / (1024 * 1024))};
}

QString reasonFor(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT: return QStringLiteral("ディスクの空き容量が足りません");
    case EFBIG: return QStringLiteral("ファイルの大きさの上限を超えました");
    case EROFS: return QStringLiteral("読み取り専用の場所です");
    case EACCES:
    case EPERM: return QStringLiteral("書き込みや読み込みが許可されていません");
    case ENOENT: return QStringLiteral("フォルダが見つかりません");
    case ENOTDIR: return QStringLiteral("フォルダであるべき場所にファイルがあります");
    case EISDIR: return QStringLiteral("フォルダであり、通常のファイルではありません");
    case EIO: return QStringLiteral("ディスクの読み書きに失敗しました");
    case ENAMETOOLONG: return QStringLiteral("場所の名前が長すぎます");
    // An error number not listed here reaches the user as its number.
    default: return QStringLiteral("システムのエラー %1 が起きました").arg(error);
    }
}

namespace {

// The file as its status shows it: Read stands for a regular file within the
// cap, not read yet.
ReadResult inspect(const QString& path, qint64 cap)
{
    ReadResult result;
    using Status = ReadResult::Status;
    struct stat st {};
    // stat follows links, so a link is judged by the file it leads to; ENOENT, a dangling link
    // included, leaves the default Missing with no problem set.
    if (::stat(native(path).constData(), &st) != 0) {
        if (errno != ENOENT) {
            result.status = Status::Unreadable;
            result.problem = systemProblem(path, errno);
        }
        return result;
    }
    if (!S_ISREG(st.st_mode)) {
        result.status = Status::NotRegular;
        result.problem = notRegular(path, st.st_mode);
    } else if (st.st_size > cap) {
        result.status = Status::TooLarge;
        result.problem = tooLarge(path, cap);
    } else {
        result.status = Status::Read;
    }
    return result;
}

} // namespace

Outcome check(const QString& path, qint64 cap)
{
    const ReadResult found = inspect(path, cap);
    // Missing and Read both give none, so a caller may go on to create or read the file.
    if (found.status == ReadResult::Status::Read || found.status == ReadResult::Status::Missing)
        return std::nullopt;
    return found.problem;
}

QString reasonWritingIn(const QString& folder)
{
    const QByteArray name = native(folder);
    struct statvfs disk {};
    // When statvfs fails, the access check below is still tried.
    if (::statvfs(name.constData(), &disk) == 0) {
        if (disk.f_flag & ST_RDONLY)
            return reasonFor(EROFS);
        if (disk.f_bavail == 0)
            return reasonFor(ENOSPC);
    }
    // access tests with the real user and group ids; when it passes too, only the general words
    // remain.
    if (::access(name.constData(), W_OK) != 0)
        return reasonFor(errno);
    return QStringLiteral("書き込めませんでした");
}

ReadResult read(const QString& path, qint64 cap)
{
    using Status = ReadResult::Status;
    ReadResult result = inspect(path, cap);
    if (result.status != Status::Read)
        return result;
    const auto unreadable = [&](FileProblem problem, Status status) {
        result.status = status;
        result.bytes.clear();
        result.problem = std::move(problem);
        return result;
    };
    // O_NONBLOCK keeps open from waiting for a writer when the path has become a named pipe since
    // the stat; the fstat below then refuses it.
    const int fd = ::open(native(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return unreadable(systemProblem(path, errno), Status::Unreadable);
    // The file may have been swapped since it was looked at.
    struct stat st {};
    // fstat looks at the descriptor just opened, not at the name, so a file swapped in between is
    // judged as it really is.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return unreadable(notRegular(path, st.st_mode), Status::NotRegular);
    }
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0)
            break;
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            const int error = errno;
            ::close(fd);
            return unreadable(systemProblem(path, error), Status::Unreadable);
        }
        result.bytes.append(buffer, got);
        // The cap is checked after each chunk, so at most one 64 KiB chunk past the cap is held
        // before a growing file is refused.
        if (result.bytes.size() > cap) {
            ::close(fd);
            return unreadable(tooLarge(path, cap), Status::TooLarge);
        }
    }
    ::close(fd);
    return result;
}

Batch::~Batch() { discard(); }

void Batch::discard()
{
    // Only files not yet renamed are still listed here, because commit removes renamed entries
    // before it calls this.
    for (const Staged& s : staged_)
        ::unlink(native(s.temporary).constData());
    staged_.clear();
}

void Batch::write(const QString& path, const QByteArray& bytes)
{
    // The first problem sticks; every later write or copy is then a no-op.
    if (problem_)
        return;
    if (bytes.size() > kReadCap) {
        problem_ = contentTooLarge(path, kReadCap);
        return;
    }
    QString target;
    FileProblem problem;
    if (!resolveTarget(path, &target, &problem)) {
        problem_ = problem;
        return;
    }
    struct stat st {};
    // stat on the resolved target: a target that does not exist yet becomes a new file with
    // default permissions.
    const bool exists = ::stat(native(target).constData(), &st) == 0;
    if (exists && !S_ISREG(st.st_mode)) {
        problem_ = notRegular(target, st.st_mode);
        return;
    }
    // A file too large to be read was never read, so nothing may take its place.
    if (exists && st.st_size > kReadCap) {
        problem_ = tooLarge(target, kReadCap);
        return;
    }
    // A file the user may not write (read-only, someone else's) is left alone,
    // although the folder would let a rename replace it.
    if (exists && ::access(native(target).constData(), W_OK) != 0) {
        problem_ = systemProblem(target, errno);
        return;
    }
    QString temporary;
    if (!stageBytes(target, bytes, exists ? &st : nullptr, &temporary, &problem)) {
        problem_ = problem;
        return;
    }
    // Staged in call order, which is the order commit renames in.
    staged_.push_back({temporary, target});
}

void Batch::copy(const QString& from, const QString& to)
{
    if (problem_)
        return;
    // An empty canonical path means `from` does not exist; nothing is staged and no problem is
    // set.
    const QString source = QFileInfo(from).canonicalFilePath();
    struct stat src {}, dst {};
    if (source.isEmpty() || ::stat(native(source).constData(), &src) != 0 || !S_ISREG(src.st_mode))
        return;
    const QString target = QFileInfo(to).absoluteFilePath();
    // lstat does not follow a link at `to`; the link shows as not regular and is refused rather
    // than replaced.
    const bool exists = ::lstat(native(target).constData(), &dst) == 0;
    if (exists && !S_ISREG(dst.st_mode)) {
        problem_ = notRegular(target, dst.st_mode);
        return;
    }
    // What cannot be read as a file of the game (too large, gone meanwhile)
    // has no copy; the one before stays.
    const ReadResult content = read(source);
    if (content.status != ReadResult::Status::Read)
        return;
    // Shared when other hard links name the destination, or when it is the source itself. Such a
    // file is always restaged, so that the rename gives `to` an inode of its own: a `to`
    // hard-linked to `from`, with two links, is rewritten even though its content already matches.
    const bool shared = exists && (dst.st_nlink != 1 || (dst.st_dev == src.st_dev && dst.st_ino == src.st_ino));
    // Only an unshared file of the same size is read and compared; an equal one is left as it is.
    if (exists && !shared && dst.st_size == content.bytes.size()) {
        const ReadResult kept = read(target);
        if (kept.status == ReadResult::Status::Read && kept.bytes == content.bytes)
            return;
    }
    QString temporary;
    FileProblem problem;
    // No existing status is passed, so the copy gets default permissions, not those of the file it
    // replaces.
    if (!stageBytes(target, content.bytes, nullptr, &temporary, &problem)) {
        problem_ = problem;
        return;
    }
    staged_.push_back({temporary, target});
}

bool Batch::placeJournal(int* step)
{
    // A record too large for the journal's cap is refused before anything is written.
    if (record_.size() > journal::kCap) {
        problem_ = contentTooLarge(journal_, journal::kCap);
        return false;
    }
    QString temporary;
    FileProblem problem;
    if (!stageBytes(journal_, record_, nullptr, &temporary, &problem)) {
        problem_ = problem;
        return false;
    }
    // Steps run 0 before the journal is staged, 1 after, 2 once it is in place, one per rename
    // after that, and a last one for its removal: a batch of two files reports steps 0 to 5.
    stepDone((*step)++);
    // The rename makes the record appear under its name only when whole.
    if (::rename(native(temporary).constData(), native(journal_).constData()) != 0) {
        problem_ = systemProblem(journal_, errno);
        ::unlink(native(temporary).constData());
        return false;
    }
    // The journal's name is made durable before any target is renamed, so a crash during the
    // renames always finds it.
    syncFolder(QFileInfo(journal_).absolutePath());
    stepDone((*step)++);
    return true;
}

Outcome Batch::commit()
{
    if (problem_) {
        discard();
        return problem_;
    }
    // A single rename is already all or nothing, so a one-file batch, or one with no journal path,
    // skips the journal.
    const bool journaled = !journal_.isEmpty() && staged_.size() > 1;
    int step = 0;
    if (journaled) {
        stepDone(step++);
        if (!placeJournal(&step)) {
            discard();
            return problem_;
        }
    }
    std::set<QString> folders;
    for (size_t i = 0; i < staged_.size(); ++i) {
        const Staged& s = staged_[i];
        if (::rename(native(s.temporary).constData(), native(s.target).constData()) != 0) {
            problem_ = systemProblem(s.target, errno);
            // The targets already renamed are dropped from the list, so discard removes only the
            // staged files from this one on and leaves the files in place as they are.
            staged_.erase(staged_.begin(), staged_.begin() + std::ptrdiff_t(i));
            discard();
            return problem_;
        }
        // The set keeps each folder once, so each is synced once after all the renames.
        folders.insert(QFileInfo(s.target).absolutePath());
        if (journaled)
            stepDone(step++);
    }
    staged_.clear();
    for (const QString& folder : folders)
        syncFolder(folder);
    if (journaled) {
        ::unlink(native(journal_).constData());
        syncFolder(QFileInfo(journal_).absolutePath());
        stepDone(step++);
    }
    return std::nullopt;
}

QString temporaryNameFor(const QString& target, const QString& unique)
{
    const QFileInfo info(target);
    // For example /saves/game.dat, written by process 4242 with unique part 7, is staged as
    // /saves/.game.dat.4242-7.tmp.
    return info.absolutePath() + QStringLiteral("/.%1.%2-%3.tmp").arg(info.fileName()).arg(::getpid()).arg(unique);
}

namespace {

// The process that wrote a file of a name `temporaryNameFor` made
// (".<file>.<pid>-<unique>.tmp", the unique part without dots), or 0.
pid_t writerOf(QStringView name)
{
    const QStringView tmp = u".tmp";
    if (!name.startsWith(u'.') || !name.endsWith(tmp))
        return 0;
    const QStringView middle = name.mid(1, name.size() - 1 - tmp.size());
    // The last dot is taken because the file name may hold dots and the unique part holds none:
    // ".game.dat.4242-7.tmp" gives the tail "4242-7" and the digits "4242".
    const qsizetype dot = middle.lastIndexOf(u'.');
    const QStringView tail = middle.mid(dot + 1);
    const qsizetype dash = tail.indexOf(u'-');
    // Rejects an empty file name (dot at 0, or no dot at all), an empty pid and an empty unique
    // part.
    if (dot < 1 || dash < 1 || dash == tail.size() - 1)
        return 0;
    const QStringView digits = tail.left(dash);
    if (!std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return 0;
    return pid_t(digits.toLongLong());
}

} // namespace

void removeLeftovers(const QString& folder)
{
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        const pid_t writer = writerOf(name);
        // Signal 0 only probes whether the process exists, and only ESRCH counts as gone; a live
        // process of another user (EPERM) or the current process keeps its files, as does a pid
        // since taken by some other running process.
        if (writer > 0 && writer != ::getpid() && ::kill(writer, 0) != 0 && errno == ESRCH)
            QFile::remove(dir.filePath(name));
    }
}

Outcome write(const QString& path, const QByteArray& bytes)
{
    // A lone write has no journal and one file, so its commit is a single rename.
    Batch batch;
    batch.write(path, bytes);
    return batch.commit();
}

} // namespace safefile
