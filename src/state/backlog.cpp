/*
 * Holds the log as stamped lines kept in step with its file. load replaces them from disk, add
 * appends a line and marks the log unwritten, and write saves only while that mark is set,
 * clearing it on success.
 */
#include "backlog.h"

#include "outside_text.h"
#include "platform/text_file.h"

#include <QDateTime>

namespace {

const QString kStampFormat = QStringLiteral("yyyy/MM/dd HH:mm");
constexpr qsizetype kStampLength = 16; // "yyyy/MM/dd HH:mm"

// Counts a line only when its first 16 characters parse in kStampFormat and a space follows, so a
// bare stamp with nothing after it is dropped.
bool hasStamp(const QString& line)
{
    return line.size() > kStampLength && line[kStampLength] == u' '
           && QDateTime::fromString(line.left(kStampLength), kStampFormat).isValid();
}

} // namespace

void Backlog::load()
{
    lines_.clear();
    unwritten_ = false;
    const safefile::ReadResult file = safefile::read(path_, kReadCap);
    if (file.status != safefile::ReadResult::Status::Read)
        return;
    for (const QString& line : textfile::decodeLines(file.bytes))
        if (hasStamp(line))
            lines_ << line;
    // Keeps the newest kKeptLines: 1200 stamped lines lose their first 200.
    if (lines_.size() > kKeptLines)
        lines_.remove(0, lines_.size() - kKeptLines);
}

void Backlog::add(DateTime when, const QString& said)
{
    const QDateTime moment(when.date(), when.time());
    lines_ << moment.toString(kStampFormat) + u' ' + CutToLength(OnOneLine(said), kMaxLineChars);
    if (lines_.size() > kKeptLines)
        lines_.removeFirst();
    unwritten_ = true;
}

safefile::Outcome Backlog::write()
{
    if (!unwritten_)
        return std::nullopt;
    safefile::Outcome failed = safefile::write(path_, textfile::encodeLines(lines_));
    if (!failed)
        unwritten_ = false;
    return failed;
}
