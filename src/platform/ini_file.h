#pragma once

#include "safe_file.h"

#include <QMap>
#include <QVariant>

// INI files as QSettings reads and writes them, kept to the rules of
// safe_file.h: a file is parsed only when it is a regular file of a bounded
// size, and its new text is checked by reading it back before anything is
// replaced with it.
namespace inifile {

// Every value of a file by "group/key" (keys of [General] without a group).
using Values = QMap<QString, QVariant>;

struct Contents {
    safefile::ReadResult::Status status = safefile::ReadResult::Status::Missing;
    Values values;
    safefile::FileProblem problem; // unless Read or Missing
};
// Reading needs no free space anywhere: the text is parsed in memory.
Contents read(const QString& path);
// The values of an INI text; none when it does not parse.
std::optional<Values> parse(const QByteArray& text);

// The text of an INI file that holds exactly `values`, as QSettings writes
// it and reads it back; none (with the problem) when it could not be
// produced whole, or would be too large to be read as `target`.
std::optional<QByteArray> render(const Values& values, const QString& target, safefile::FileProblem* problem);

// Sets `key` to `value` in the file at `path`, the rest of it kept; a file
// that is there but cannot be read is not replaced.
safefile::Outcome update(const QString& path, const QString& key, const QString& value);

} // namespace inifile
