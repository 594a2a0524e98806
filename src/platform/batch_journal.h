#pragma once

#include "safe_file.h"

#include <vector>

// The record a journaled batch puts in place before the first of its files is
// replaced (safe_file.h): named entries, each with its content, closed by a
// check of the whole. What a name stands for is the business of whoever
// writes and completes the journal; a path is never one.
namespace safefile::journal {

struct Entry {
    QString name;
    QByteArray bytes;
};

// A journal holds the files of one save, each within the read cap: the
// settings section, the book file and one more, with room to spare.
inline constexpr qint64 kCap = 4 * kReadCap;

QByteArray encode(const std::vector<Entry>& entries);
// The entries of a whole journal; none when it is damaged or cut short.
std::optional<std::vector<Entry>> decode(const QByteArray& bytes);

} // namespace safefile::journal
