/*
 * Writes a book file of count unread books unless count is not positive or the file exists; genres
 * repeat 1 to 6, so book 7 is genre 1 again.
 */
#include "shelf_stock.h"

#include "platform/text_file.h"
#include "state/book_file.h"

#include <QFileInfo>

QString StockShelf(const QString& dataDir, int count)
{
    const QString path = dataDir + QStringLiteral("/book");
    if (count <= 0 || QFileInfo::exists(path))
        return {};
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << bookfile::formatLine({(i - 1) % 6 + 1, 0, QStringLiteral("試しの本%1").arg(i)});
    if (!textfile::writeLines(path, lines))
        return QStringLiteral("cannot write %1").arg(path);
    return {};
}
