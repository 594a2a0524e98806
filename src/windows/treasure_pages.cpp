/*
 * Pure helpers behind the treasure window: keeping the listed treasures whose files are still
 * present, paging them 100 at a time, and mapping a click to a cell.
 */
#include "treasure_pages.h"

#include "state/treasure_search.h"

#include <QFileInfo>

bool TreasureStillThere(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() && !info.isHidden();
}

QStringList ExistingTreasures(const QStringList& lines, const QString& root)
{
    QStringList existing;
    for (const QString& line : lines)
        if (const QString path = TreasureFilePath(root, line); !path.isEmpty() && TreasureStillThere(path))
            existing << path;
    return existing;
}

// A page is added even at an exact multiple: 0 treasures give 1 page, and 100 give 2, the second
// empty.
int TreasurePages(int existing) { return existing / kTreasuresPerPage + 1; }

QStringList TreasuresOnPage(const QStringList& existing, int page)
{
    return existing.mid(qsizetype(page - 1) * kTreasuresPerPage, kTreasuresPerPage);
}

int TreasureCellAt(int x, int y)
{
    // Whole-number division truncates towards zero, so the inset's two
    // pixels still belong to the first row and column.
    const int c = (x - kTreasureInset) / kTreasureCell;
    const int r = (y - kTreasureInset) / kTreasureCell;
    // For example x = 1 gives (1 − 2) / 34 = 0, column 0, while x = 342 gives 340 / 34 = 10 and
    // falls outside.
    if (c < 0 || c >= kTreasureColumns || r < 0 || r >= kTreasureColumns)
        return -1;
    return c + kTreasureColumns * r;
}
