#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

// The discipline every file of the game is read and written under.
//
// Reading: only a regular file (a symbolic link to one is followed) of at most
// a size cap is read; a folder, device, pipe or socket is never opened, so it
// can neither hang the game nor flood its memory.
//
// Writing: a file is written whole beside its target, flushed, synced and
// checked for its size before it replaces the target by a rename. On any
// failure the target stays exactly as it was. A symbolic link is followed and
// its target replaced; only a regular file within the cap is ever replaced.
namespace safefile {

inline constexpr qint64 kReadCap = 16 * 1024 * 1024;

// Which file could not be read or written, and why, in words for the user.
struct FileProblem {
    QString path;
    QString reason;
};
// None when everything went well.
using Outcome = std::optional<FileProblem>;

struct ReadResult {
    enum class Status {
        Read,       // `bytes` holds the whole file
        Missing,    // no file (or a link to nothing)
        NotRegular, // a folder, device, pipe or socket: not read, not to be replaced
        TooLarge,   // larger than the cap: not read, not to be replaced
        Unreadable, // a regular file that could not be read
    };
    Status status = Status::Missing;
    QByteArray bytes;
    FileProblem problem; // set unless Read or Missing
};

ReadResult read(const QString& path, qint64 cap = kReadCap);
// What read() would say of the file, without reading it: none when it is
// missing or a regular file within the cap.
Outcome check(const QString& path, qint64 cap = kReadCap);

// Files replaced together. Each is first written whole beside its target;
// only when all of them are whole does commit() put them in place, one
// rename each. Files staged but not committed are removed.
//
// A batch given a journal is replaced as a whole also when the process is
// killed in the middle of its renames: before the first rename the journal's
// record, which tells the next start how to complete the batch (see
// batch_journal.h), is put in place whole and synced; it is removed once
// every file is replaced.
class Batch {
public:
    Batch() = default;
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

    // Stages `bytes` as the new content of `path`. Once a problem is found
    // nothing more is staged. Content larger than the read cap is refused:
    // it could never be read back.
    void write(const QString& path, const QByteArray& bytes);
    // Stages the present content of `from` as `to`: a copy of its own, so
    // that a later change of either file in place leaves the other as it is.
    // Nothing is staged when `from` is missing or cannot be read (a special
    // file, too large), nor when `to` already is a file of its own (no other
    // name shares it) with the same content.
    void copy(const QString& from, const QString& to);
    // Gives the batch a journal: `record` is put in place at `path` before
    // the first rename of a commit of more than one file.
    void journalTo(QString path, QByteArray record)
    {
        journal_ = std::move(path);
        record_ = std::move(record);
    }
    // A problem found while preparing a file: nothing more is staged, and
    // commit() replaces nothing.
    void fail(const FileProblem& problem)
    {
        if (!problem_)
            problem_ = problem;
    }
    const Outcome& problem() const { return problem_; }
    bool empty() const { return staged_.empty(); }
    // Renames every staged file over its target, in the order staged, and
    // makes the renames durable. Stops at the first failure; a journaled
    // batch then leaves its journal for the next start to complete.
    Outcome commit();

private:
    struct Staged {
        QString temporary;
        QString target;
    };
    void discard();
    // Puts the journal's record in place, synced; false (and the problem)
    // when it could not be.
    bool placeJournal(int* step);

    QString journal_;
    QByteArray record_;
    std::vector<Staged> staged_;
    Outcome problem_;
};

// For tests of a commit cut short: called after every step of a journaled
// commit (the files staged, the journal staged, the journal in place, each
// rename, the journal removed), so that a test can end the process there.
// None by default.
void setCommitStepWatcher(std::function<void(int step)> afterStep);

// One file written under the discipline above.
Outcome write(const QString& path, const QByteArray& bytes);

// The name of a new file beside `target` while it is written: hidden, and
// naming the process that writes it, so that one left by a process that was
// killed can be told and removed.
QString temporaryNameFor(const QString& target, const QString& unique);
// Removes the files in `folder` that processes no longer running left while
// writing.
void removeLeftovers(const QString& folder);
// Makes the renames and removals in `folder` durable.
void syncFolder(const QString& folder);

// The problem of new content for `path` too large to be read back.
FileProblem contentTooLarge(const QString& path, qint64 cap = kReadCap);
// A file's reason in words for an error number of the system.
QString reasonFor(int error);
// Why writing a file in `folder` may have failed, as far as the folder's file
// system tells (full, read-only, not writable), for writers that report no
// error number.
QString reasonWritingIn(const QString& folder);

} // namespace safefile
