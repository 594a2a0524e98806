#pragma once

#include <QStringList>

// The treasure window's grid: 10 x 10 cells of 34 x 34 pixels, an icon of
// 32 x 32 in each, one page of up to 100 treasures.
inline constexpr int kTreasureColumns = 10;
inline constexpr int kTreasuresPerPage = kTreasureColumns * kTreasureColumns;
inline constexpr int kTreasureCell = 34;
inline constexpr int kTreasureInset = 2;

// Whether a treasure's file is still there to be shown (and not hidden).
bool TreasureStillThere(const QString& path);
// The files of the listed treasures (lines below `root` or full paths) that
// are still there, in the order listed.
QStringList ExistingTreasures(const QStringList& lines, const QString& root);
// The pages the scroll bar offers: a whole page per 100, plus one.
int TreasurePages(int existing);
// The treasures of page p (from 1).
QStringList TreasuresOnPage(const QStringList& existing, int page);
// The cell (c + 10 r) under a click, or -1 outside the grid.
int TreasureCellAt(int x, int y);
