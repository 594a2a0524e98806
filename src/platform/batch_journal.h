#pragma once

#include "safe_file.h"

#include <vector>

// The journal of a batch (safe_file.h): the new content of every file of the
// batch, put in place whole and synced before the first of the files is
// replaced, and removed once all of them are. A journal found at start-up
// belongs to a batch that was cut short between its renames.
namespace safefile::journal {

struct Entry {
    QString target;
    QByteArray bytes;
};

// A journal holds the files of one save, each within the read cap: the
// settings, the book file and one more, with room to spare.
inline constexpr qint64 kCap = 4 * kReadCap;

QByteArray encode(const std::vector<Entry>& entries);
// The entries of a whole journal; none when it is damaged or cut short.
std::optional<std::vector<Entry>> decode(const QByteArray& bytes);

// At start-up, before any file of the batch is read: the journal at `path`
// is completed (every file written with the content it records) and removed.
// A damaged journal is removed: its batch replaced nothing. When a file
// cannot be written, the journal stays for the next start and the problem
// is returned.
Outcome complete(const QString& path);

} // namespace safefile::journal
