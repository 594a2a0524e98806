/*
 * Tests the treasure box window, which reads a list file of paths and shows the treasures whose
 * files exist, a hundred per page on a 10 by 10 grid of cells. The fixture makes empty files, each
 * in its own folder, writes their paths to the list and gives Form4 a ScriptedDesktop whose opened
 * list records the folders the window asked to open. The tests cover paging past deleted or
 * renamed files, a click opening the treasure's folder, relative list lines resolved under
 * desktop.home, and the pure mapping from a click point to a cell index.
 */
#include "platform/text_file.h"
#include "platform/virtual_platform.h"
#include "windows/treasure_box.h"
#include "windows/treasure_pages.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class TreasureBox : public ::testing::Test {
protected:
    // n treasures, each in a folder of its own, listed in `treasure`.
    QStringList makeTreasures(int n)
    {
        QStringList paths;
        for (int i = 0; i < n; ++i) {
            const QString folder = dir.path() + QStringLiteral("/t%1").arg(i);
            QDir().mkpath(folder);
            const QString path = folder + QStringLiteral("/tool%1.exe").arg(i);
            QFile file(path);
            // Opened for writing only to create the file, which stays empty.
            file.open(QIODevice::WriteOnly);
            paths << path;
        }
        textfile::writeLines(list(), paths);
        return paths;
    }
    QString list() const { return dir.path() + QStringLiteral("/treasure"); }
    // The middle of cell (c, r) of the grid.
    static QPoint cell(int c, int r) { return {kTreasureInset + kTreasureCell * c + 16, kTreasureInset + kTreasureCell * r + 16}; }

    QTemporaryDir dir;
    ScriptedDesktop desktop;
};

TEST_F(TreasureBox, PagesHoldAHundredTreasuresStillThere)
{
    // 152 are listed; removing paths[3] and renaming paths[7] leaves 150, which makes two pages of
    // up to a hundred.
    QStringList paths = makeTreasures(152);
    QFile::remove(paths[3]);
    // After the rename the listed path no longer exists, so it is skipped like the deleted one;
    // slot 99 holds paths[101] because both are passed over.
    QFile::rename(paths[7], paths[7].section(u'/', 0, -2) + QStringLiteral("/.hidden.exe"));
    Form4 form(list(), desktop, nullptr);
    EXPECT_EQ(form.VScroll1->minimum(), 1);
    EXPECT_EQ(form.VScroll1->maximum(), 2);
    EXPECT_EQ(form.TreasureSlots[0], paths[0]);
    EXPECT_EQ(form.TreasureSlots[3], paths[4]); // the deleted one is passed over and not counted
    EXPECT_EQ(form.TreasureSlots[99], paths[101]);
    // Moving the scroll bar changes TreasurePage and refills the slots: page 2 starts at
    // paths[102] and ends at slot 49.
    form.VScroll1->setValue(2);
    EXPECT_EQ(form.TreasurePage, 2);
    EXPECT_EQ(form.TreasureSlots[0], paths[102]);
    EXPECT_EQ(form.TreasureSlots[49], paths[151]);
    EXPECT_TRUE(form.TreasureSlots[50].isEmpty());
    // A count of exactly 100 already gives two pages, while 99 gives one.
    EXPECT_EQ(TreasurePages(100), 2);
    EXPECT_EQ(TreasurePages(99), 1);
}

TEST_F(TreasureBox, AClickOnATreasureOpensItsFolder)
{
    const QStringList paths = makeTreasures(12);
    Form4 form(list(), desktop, nullptr);
    form.pic_Ico_MouseDown(cell(1, 1).x(), cell(1, 1).y()); // slot 11
    ASSERT_EQ(desktop.opened.size(), 1);
    // The folder holding the treasure is opened, not the file itself.
    EXPECT_EQ(desktop.opened[0], dir.path() + QStringLiteral("/t11"));

    QFile::remove(paths[0]);
    // cell(0,0) and (1,1) both hit slot 0, whose file is gone; cell(5,5) is slot 55, past the 12
    // treasures; the last two points fall outside the grid.
    const QPoint clicks[] = {cell(0, 0), cell(5, 5), {1, 1}, {345, 10}, {10, 344}};
    for (QPoint at : clicks)
        form.pic_Ico_MouseDown(at.x(), at.y()); // a deleted file, an empty cell, the edges
    EXPECT_EQ(desktop.opened.size(), 1);
}

TEST_F(TreasureBox, LinesBelowTheHomeFolderAndFullPathsBothShow)
{
    const QStringList paths = makeTreasures(2);
    // Relative lines in the list resolve under desktop.home.
    desktop.home = dir.path();
    textfile::writeLines(list(), {paths[0], QStringLiteral("t1/tool1.exe")}); // as older and newer saves write
    Form4 form(list(), desktop, nullptr);
    EXPECT_EQ(form.TreasureSlots[0], paths[0]);
    // Compared after cleanPath, so only the resolved location has to match.
    EXPECT_EQ(QDir::cleanPath(form.TreasureSlots[1]), paths[1]);
    form.pic_Ico_MouseDown(cell(1, 0).x(), cell(1, 0).y());
    ASSERT_EQ(desktop.opened.size(), 1);
    EXPECT_EQ(QDir::cleanPath(desktop.opened[0]), dir.path() + QStringLiteral("/t1"));
}

TEST(TreasureCells, ClicksMapToCellsRowByRow)
{
    struct Case {
        int x, y, cell;
    };
    // x 35 is the last point of cell 0 and 36 the first of cell 1. (2,36) falls in row 1, so cell
    // 10, and (341,341) is the last cell, 99. A 342 on either axis, or a negative x, gives -1.
    const Case cases[] = {{2, 2, 0},   {35, 2, 0},   {36, 2, 1},     {0, 0, 0}, // the inset belongs to cell 0
                          {2, 36, 10}, {341, 341, 99}, {342, 2, -1}, {2, 342, -1}, {-40, 2, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(TreasureCellAt(c.x, c.y), c.cell) << c.x << "," << c.y;
}

} // namespace
