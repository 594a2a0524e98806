#include "ini_file.h"

#include "user_folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryFile>
#include <atomic>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace inifile {

namespace {

// QSettings parses and writes files only, and keeps what it read of a file
// for as long as the file's name, size and time stamp stay the same. So the
// text to be written is rendered in a scratch file of a fresh name, in the
// user's own folder.
class Scratch {
public:
    Scratch() : file_(safefile::temporaryNameFor(folder() + QStringLiteral("/porun_atelier.ini"), QStringLiteral("XXXXXX")))
    {
        open_ = file_.open();
    }
    bool isOpen() const { return open_; }
    QString path() const { return file_.fileName(); }
    QFile& file() { return file_; }

private:
    static QString folder()
    {
        const QString folder = userRuntimeFolder();
        QDir().mkpath(folder);
        return folder;
    }
    QTemporaryFile file_;
    bool open_ = false;
};

// A text to be parsed lies in a file in memory, which needs no room on any
// disk, named by its descriptor. Descriptors are used again, so each such
// file gets a time stamp no earlier one had, and QSettings never takes it
// for a file it has read before.
class MemoryFile {
public:
    explicit MemoryFile(const QByteArray& text) : fd_(::memfd_create("porun_atelier.ini", MFD_CLOEXEC))
    {
        static std::atomic<time_t> lastStamp{0};
        QFile file;
        const timespec times[2] = {{0, UTIME_OMIT}, {++lastStamp, 0}};
        written_ = fd_ >= 0 && file.open(fd_, QIODevice::WriteOnly, QFileDevice::DontCloseHandle)
                   && file.write(text) == text.size() && file.flush() && ::futimens(fd_, times) == 0;
    }
    ~MemoryFile()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    bool written() const { return written_; }
    QString path() const { return QStringLiteral("/proc/self/fd/%1").arg(fd_); }

private:
    int fd_;
    bool written_ = false;
};

} // namespace

std::optional<Values> parse(const QByteArray& text)
{
    const MemoryFile file(text);
    if (!file.written())
        return std::nullopt;
    const QSettings settings(file.path(), QSettings::IniFormat);
    if (settings.status() != QSettings::NoError)
        return std::nullopt;
    Values values;
    for (const QString& key : settings.allKeys())
        values.insert(key, settings.value(key));
    return values;
}

Contents read(const QString& path)
{
    Contents contents;
    const safefile::ReadResult file = safefile::read(path);
    contents.status = file.status;
    contents.problem = file.problem;
    if (file.status != safefile::ReadResult::Status::Read)
        return contents;
    if (std::optional<Values> values = parse(file.bytes)) {
        contents.values = std::move(*values);
    } else {
        contents.status = safefile::ReadResult::Status::Unreadable;
        contents.problem = {path, QStringLiteral("設定ファイルを読み取れません")};
    }
    return contents;
}

std::optional<QByteArray> render(const Values& values, const QString& target, safefile::FileProblem* problem)
{
    Scratch scratch;
    if (scratch.isOpen()) {
        scratch.file().close();
        {
            QSettings settings(scratch.path(), QSettings::IniFormat);
            settings.clear();
            for (auto it = values.cbegin(); it != values.cend(); ++it)
                settings.setValue(it.key(), it.value());
        }
        const safefile::ReadResult text = safefile::read(scratch.path());
        if (text.status == safefile::ReadResult::Status::TooLarge) {
            *problem = safefile::contentTooLarge(target);
            return std::nullopt;
        }
        if (text.status == safefile::ReadResult::Status::Read && parse(text.bytes) == values)
            return text.bytes;
    }
    *problem = {userRuntimeFolder(), safefile::reasonWritingIn(userRuntimeFolder())};
    return std::nullopt;
}

safefile::Outcome update(const QString& path, const QString& key, const QString& value)
{
    Contents file = read(path);
    using Status = safefile::ReadResult::Status;
    if (file.status != Status::Read && file.status != Status::Missing)
        return file.problem;
    file.values.insert(key, value);
    safefile::FileProblem problem;
    const std::optional<QByteArray> text = render(file.values, path, &problem);
    if (!text)
        return problem;
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return safefile::FileProblem{folder, safefile::reasonWritingIn(QFileInfo(folder).absolutePath())};
    return safefile::write(path, *text);
}

} // namespace inifile
