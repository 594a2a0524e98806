#pragma once

#include "safe_file.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// Text files of the data folder: the Japanese code page CP932 (Shift_JIS
// family) with CR LF line ends. They are read and written under the rules of
// safe_file.h: only regular files of a bounded size are read, and a file is
// replaced only by a whole, verified new one, so a crash or a full disk leaves
// the old file as it was.
namespace textfile {

QByteArray encode(const QString& text);
QString decode(const QByteArray& bytes);
// Whether byte c starts a two-byte character of the code page.
bool isLeadByte(unsigned char c);
// Whether every character of the text has a place in the code page, so that
// it reads back from a data file as it was written.
bool fits(const QString& text);
// Whether the code page writes some character of the text in two bytes.
bool hasTwoByteCharacter(const QString& text);

// The encoded lines, each followed by CR LF.
QByteArray encodeLines(const QStringList& lines);
// The lines of a file's bytes without their line ends.
QStringList decodeLines(const QByteArray& bytes);

// The lines of a file; empty when it is missing or cannot be read.
QStringList readLines(const QString& path);
// Writes the lines, each followed by CR LF; false when it failed (and the old
// file is then left as it was).
bool writeLines(const QString& path, const QStringList& lines);
// Writes the text as it stands (line ends included by the caller).
bool writeWhole(const QString& path, const QString& text);
// Adds the text at the end: the file is replaced by its old content and the
// text, so it is never left half-appended. Refused, the file left as it was,
// when the old content cannot be read or the whole would pass the read cap
// (safefile::kReadCap), so that the file always reads back.
safefile::Outcome appendChecked(const QString& path, const QString& text);
// The same, telling only whether the text was added.
bool append(const QString& path, const QString& text);

} // namespace textfile
