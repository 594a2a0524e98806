/*
 * Converts book lines to and from BookRecord; formatShelf writes shelf slots 1 to ShelfCount, one
 * line each, in that order.
 */
#include "book_file.h"

#include <algorithm>

namespace bookfile {

BookRecord parseLine(const QString& line)
{
    BookRecord book;
    // Only ASCII digits count, so full-width digits leave the whole line as the title.
    const bool wellFormed = line.size() >= 2 && line[0].isDigit() && line[1].isDigit() && line[0].unicode() < 128
                            && line[1].unicode() < 128;
    if (!wellFormed) {
        book.title = line;
        return book;
    }
    // A genre digit of 0 becomes 1 and 9 becomes 6; the read digit is kept as written.
    book.genre = std::clamp(line[0].digitValue(), 1, 6);
    book.read = line[1].digitValue();
    book.title = line.size() > 2 ? line.mid(2) : QStringLiteral("無題");
    return book;
}

QString formatLine(const BookRecord& book)
{
    return QString::number(book.genre) + QString::number(book.read) + book.title;
}

QStringList formatShelf(const GameState& g)
{
    QStringList lines;
    for (int i = 1; i <= g.ShelfCount; ++i)
        lines << formatLine(g.Shelf[size_t(i)]);
    if (lines.isEmpty())
        lines << QString();
    return lines;
}

} // namespace bookfile
