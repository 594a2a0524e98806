/*
 * Reads and writes a detour's items as pairs of lines, a title and then its link.
 */
#include "detour_file.h"

#include "platform/text_file.h"

void ReadDetourItems(const QString& path, DetourFeed& feed)
{
    const QStringList lines = textfile::readLines(path);
    int count = 0;
    // `i` moves two lines per item; for example, lines [t1, l1, t2] give two items, and the second
    // has an empty link.
    for (qsizetype i = 0; count < 10 && i < lines.size() && !lines[i].isEmpty(); i += 2, ++count) {
        feed.Item_title[size_t(count)] = lines[i];
        feed.Item_link[size_t(count)] = i + 1 < lines.size() ? lines[i + 1] : QString();
    }
    // Slots at or past `count` keep whatever they held before.
    feed.RDF_cnt = count;
}

bool WriteDetourItems(const QString& path, const DetourFeed& feed)
{
    QStringList lines;
    for (int k = 0; k < feed.RDF_cnt; ++k)
        lines << feed.Item_title[size_t(k)] << feed.Item_link[size_t(k)];
    // This trailing empty line is where ReadDetourItems stops.
    lines << QString();
    return textfile::writeLines(path, lines);
}
