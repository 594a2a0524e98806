#include "backlog.h"

#include "platform/text_file.h"

#include <QDateTime>

namespace {

const QString kStampFormat = QStringLiteral("yyyy/MM/dd HH:mm");
constexpr qsizetype kStampLength = 16; // "yyyy/MM/dd HH:mm"

bool hasStamp(const QString& line)
{
    return line.size() > kStampLength && line[kStampLength] == u' '
           && QDateTime::fromString(line.left(kStampLength), kStampFormat).isValid();
}

// One line of the file: no line end may hide in the text, and it is cut at a
// character boundary.
QString oneLine(const QString& said)
{
    QString text = said;
    text.replace(u'\r', u' ').replace(u'\n', u' ');
    if (text.size() > Backlog::kMaxLineChars) {
        qsizetype cut = Backlog::kMaxLineChars;
        if (text[cut - 1].isHighSurrogate())
            --cut;
        text.truncate(cut);
    }
    return text;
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
    if (lines_.size() > kKeptLines)
        lines_.remove(0, lines_.size() - kKeptLines);
}

void Backlog::add(DateTime when, const QString& said)
{
    const QDateTime moment(when.date(), when.time());
    lines_ << moment.toString(kStampFormat) + u' ' + oneLine(said);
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
