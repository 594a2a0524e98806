/*
 * Reads and writes the taught phrases, one per line, as a leading emotion digit followed by the
 * text.
 */
#include "word_file.h"

#include "platform/text_file.h"

std::vector<TaughtWord> ReadWordFile(const QString& path)
{
    std::vector<TaughtWord> words;
    for (const QString& line : textfile::readLines(path)) {
        if (line.isEmpty())
            continue;
        const QChar first = line.front();
        const bool digit = first >= u'0' && first <= u'9';
        // For example, "2hello" gives emotion 2 and text "hello", while "hi" gives emotion 0 and
        // text "i".
        words.push_back({digit ? first.unicode() - u'0' : 0, line.mid(1)});
    }
    return words;
}

bool WriteWordFile(const QString& path, const std::vector<TaughtWord>& words)
{
    QStringList lines;
    for (const TaughtWord& w : words)
        lines << QString::number(w.emotion) + w.text;
    return textfile::writeLines(path, lines);
}
