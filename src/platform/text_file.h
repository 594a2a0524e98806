#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Text files of the data folder: the Japanese code page CP932 (Shift_JIS
// family) with CR LF line ends. Whole files are replaced atomically, so a crash
// leaves either the old file or the new one.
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

// The lines of a file without their line ends; empty when it cannot be read.
QStringList readLines(const QString& path);
// Writes the lines, each followed by CR LF; false when it failed (and the old
// file is then left as it was).
bool writeLines(const QString& path, const QStringList& lines);
// Writes the text as it stands (line ends included by the caller).
bool writeWhole(const QString& path, const QString& text);
bool append(const QString& path, const QString& text);

} // namespace textfile
