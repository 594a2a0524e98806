#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <sys/resource.h>

// Places where writing fails the way it does on a user's machine.

// A folder on a small file system of its own (a tmpfs), mounted for the test.
// Mounting needs root; elsewhere `mounted()` is false and `whyNot()` says why.
class SmallDisk {
public:
    explicit SmallDisk(int kibibytes);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mounted_; }
    const QString& whyNot() const { return whyNot_; }
    QString path() const { return dir_.path(); }
    // Fills the disk to the last byte, and frees it again.
    void fill();
    void unfill();
    // Remounts it read-only.
    bool makeReadOnly();

private:
    QTemporaryDir dir_;
    bool mounted_ = false;
    QString whyNot_;
};

// While it lives, no file of this process may grow beyond `bytes`: a write
// past it fails with EFBIG (SIGXFSZ is ignored meanwhile), as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*savedHandler_)(int) = nullptr;
};

// Whether this process may write files it does not own (root may).
bool writesAnyFile();

// The bytes of a file; empty when it cannot be read.
QByteArray bytesOf(const QString& path);
// Writes the bytes as they are (a test's own fixture, no safety needed).
void putBytes(const QString& path, const QByteArray& bytes);
// The names in a folder, hidden ones included.
QStringList namesIn(const QString& folder);

// While it lives, the settings store of this process lives in `folder`.
class SettingsFolder {
public:
    explicit SettingsFolder(const QString& folder);
    ~SettingsFolder();
    SettingsFolder(const SettingsFolder&) = delete;
    SettingsFolder& operator=(const SettingsFolder&) = delete;

    QString file() const;

private:
    QString folder_;
    QString saved_;
};

// How a process that `killedAfterCommitStep` ran came to its end.
enum class ChildEnd {
    Killed,   // at the step
    Finished, // before any such step, `work` answering true
    Failed,   // `work` answered false
};
// Runs `work` in a process of its own that is killed (SIGKILL) right after
// step `step` of a journaled commit, as a power cut or kill -9 would end it.
ChildEnd killedAfterCommitStep(int step, const std::function<bool()>& work);
