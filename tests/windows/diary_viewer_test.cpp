/*
 * Tests the diary reader in three layers: DiaryPages splits the text at each marker into 1-based
 * pages, DiaryPager tracks the page and which directions are open, and Form7 joins them over a
 * file with Command1 buttons. A page turn waits for a sound coroutine before the page changes; the
 * fixture's turnPage counts turns and finishes at once, while a VirtualScheduler drives a slow
 * sound so queued clicks can be checked.
 */
#include "platform/delay.h"
#include "platform/safe_file.h"
#include "platform/text_file.h"
#include "platform/virtual_scheduler.h"
#include "windows/diary_pages.h"
#include "windows/diary_viewer.h"

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Three entries as the diary writer appends them; the second quotes a taught
// phrase that happens to hold the marker.
const QString kDiary = QStringLiteral(
    "PORUN_D#\r\n2026年6月15日\r\n\r\n静かな一日。\r\n"
    "PORUN_D#\r\n2026年6月16日\r\n\r\nあいつ PORUN_D# って言った\r\n"
    "PORUN_D#\r\n2026年6月17日\r\n\r\n[読んだ本]\r\nガルドリア!");

TEST(DiaryPages, EntriesSplitAtTheMarkers)
{
    const DiaryPages pages(kDiary);
    // Three entries give four pages, because the quoted marker in the second entry splits it.
    ASSERT_EQ(pages.pageCount(), 4);
    EXPECT_EQ(pages.page(1), QStringLiteral("2026年6月15日\r\n\r\n静かな一日。\r\n"));
    // The page ends right before the marker that sits inside the text.
    EXPECT_EQ(pages.page(2), QStringLiteral("2026年6月16日\r\n\r\nあいつ "));
    EXPECT_EQ(pages.page(3), QStringLiteral("て言った\r\n")); // the two characters after a marker are its line end
    EXPECT_TRUE(pages.page(4).startsWith(QStringLiteral("2026年6月17日\r\n")));
    EXPECT_TRUE(pages.page(4).endsWith(QStringLiteral("ガルドリア!"))); // up to the last character
    // Page numbers outside 1 to pageCount give empty text.
    EXPECT_TRUE(pages.page(0).isEmpty());
    EXPECT_TRUE(pages.page(5).isEmpty());
    EXPECT_EQ(DiaryPages(QString()).pageCount(), 0);
    // A lone marker gives one page with nothing in it.
    EXPECT_EQ(DiaryPages(QStringLiteral("PORUN_D#")).page(1), QString());
}

TEST(DiaryPages, PagerButtonsFollowThePage)
{
    struct Step {
        // A pointer to the pager method each step calls.
        void (DiaryPager::*turn)();
        int page;
        bool older, newer;
    };
    // Opened on the last of three pages: only going older is possible.
    DiaryPager pager = DiaryPager::openedOn(3);
    EXPECT_EQ(pager.page, 3);
    EXPECT_TRUE(pager.olderEnabled());
    EXPECT_FALSE(pager.newerEnabled());
    const Step steps[] = {
        {&DiaryPager::toOlder, 2, true, true},   {&DiaryPager::toOlder, 1, false, true},
        {&DiaryPager::toNewer, 2, true, true},   {&DiaryPager::toNewest, 3, true, false},
        {&DiaryPager::toOldest, 1, false, true},
    };
    for (const Step& step : steps) {
        (pager.*step.turn)();
        EXPECT_EQ(pager.page, step.page);
        EXPECT_EQ(pager.olderEnabled(), step.older) << step.page;
        EXPECT_EQ(pager.newerEnabled(), step.newer) << step.page;
    }
    // With zero or one page, neither direction is enabled.
    for (int count : {0, 1}) {
        const DiaryPager single = DiaryPager::openedOn(count);
        EXPECT_FALSE(single.olderEnabled() || single.newerEnabled()) << count;
    }
}

class DiaryViewer : public ::testing::Test {
protected:
    QString path() const { return dir.path() + QStringLiteral("/diary"); }
    QTemporaryDir dir;
    int pageSounds = 0;
    // Finishes at once, so turns complete during click() and only the count is recorded.
    std::function<Task<>()> turnPage = [this]() -> Task<> {
        ++pageSounds;
        co_return;
    };
};

TEST_F(DiaryViewer, OpensOnTheNewestAndTurnsToTheOldest)
{
    textfile::writeWhole(path(), QStringLiteral("PORUN_D#\r\n1日\r\n\r\nA\r\nPORUN_D#\r\n2日\r\n\r\nB\r\n"
                                                "PORUN_D#\r\n3日\r\n\r\nC\r\n"));
    Form7 form(path(), turnPage, nullptr);
    EXPECT_TRUE(form.Text1->toPlainText().startsWith(QStringLiteral("3日")));
    // On the newest page, buttons 0 and 2 are off and 1 is on.
    EXPECT_FALSE(form.Command1[0]->isEnabled());
    EXPECT_FALSE(form.Command1[2]->isEnabled());
    EXPECT_TRUE(form.Command1[1]->isEnabled());
    // Each click of button 3 moves one page older.
    form.Command1[3]->click();
    form.Command1[3]->click();
    EXPECT_TRUE(form.Text1->toPlainText().startsWith(QStringLiteral("1日")));
    EXPECT_FALSE(form.Command1[1]->isEnabled());
    EXPECT_FALSE(form.Command1[3]->isEnabled());
    EXPECT_TRUE(form.Command1[0]->isEnabled());
    // One sound per turn: two turns, two counts.
    EXPECT_EQ(pageSounds, 2);
    // Button 0 returns straight to the newest page.
    form.Command1[0]->click();
    EXPECT_TRUE(form.Text1->toPlainText().startsWith(QStringLiteral("3日")));
}

TEST_F(DiaryViewer, EachPageTurnsWhenItsSoundHasEndedAndNoClickIsLost)
{
    textfile::writeWhole(path(), QStringLiteral("PORUN_D#\r\n1日\r\n\r\nA\r\nPORUN_D#\r\n2日\r\n\r\nB\r\n"
                                                "PORUN_D#\r\n3日\r\n\r\nC\r\n"));
    VirtualScheduler clock(DateTime::fromLocal(QDateTime(QDate(2026, 6, 15), QTime(10, 0))));
    // Each turn waits 300 ms of virtual time before the page changes.
    const auto rustle = [&clock]() -> Task<> { co_await Delay(clock, 300); };
    const auto page = [](const Form7& form) { return form.Text1->toPlainText().left(2); };
    {
        Form7 form(path(), rustle, nullptr);
        form.Command1[3]->click();
        // The second click arrives while the first turn is still waiting, and must be kept, not
        // dropped.
        form.Command1[3]->click();
        EXPECT_EQ(page(form), QStringLiteral("3日")) << "before the sound ends";
        clock.runFor(300);
        EXPECT_EQ(page(form), QStringLiteral("2日"));
        clock.runFor(300);
        EXPECT_EQ(page(form), QStringLiteral("1日")) << "the second click";
        // A turn is started, then the form is destroyed at the end of the block.
        form.Command1[0]->click();
    } // closed while the page turns
    // The pending delay runs out with the form gone; the test expects this to finish quietly.
    clock.runFor(300);
}

TEST_F(DiaryViewer, OneEntryLeavesEveryPageButtonOff)
{
    textfile::writeWhole(path(), QStringLiteral("PORUN_D#\r\n1日\r\n\r\nひとこと"));
    Form7 form(path(), turnPage, nullptr);
    // The file's CRLF line ends are shown as plain newlines.
    EXPECT_EQ(form.Text1->toPlainText(), QStringLiteral("1日\n\nひとこと"));
    for (QPushButton* button : form.Command1)
        EXPECT_FALSE(button->isEnabled());
}

TEST_F(DiaryViewer, AMissingDiaryIsCreatedEmpty)
{
    Form7 form(path(), turnPage, nullptr);
    EXPECT_TRUE(QFile::exists(path()));
    EXPECT_EQ(QFile(path()).size(), 0);
    EXPECT_TRUE(form.Text1->toPlainText().isEmpty());
    // With no entries the pager stands on page 0.
    EXPECT_EQ(form.pager().page, 0);
}

TEST_F(DiaryViewer, ADiaryThatCannotBeReadSaysWhy)
{
    const struct {
        const char* what;
        std::function<void()> spoil;
        QString reason;
    } cases[] = {
        {"too large",
         [this] {
             QFile file(path());
             // One byte over safefile::kReadCap makes the file too large to read.
             ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(safefile::kReadCap + 1));
         },
         QStringLiteral("16 MiB を超える大きさです")},
        {"a folder",
         [this] {
             // The previous case's file is removed first so that the folder can take its path.
             QFile::remove(path());
             ASSERT_TRUE(QDir().mkdir(path()));
         },
         QStringLiteral("フォルダであり、通常のファイルではありません")},
    };
    for (const auto& c : cases) {
        c.spoil();
        Form7 form(path(), turnPage, nullptr);
        const QString shown = form.Text1->toPlainText();
        EXPECT_TRUE(shown.startsWith(QStringLiteral("日記を表示できません。"))) << c.what;
        EXPECT_TRUE(shown.contains(c.reason)) << c.what;
        // A diary that cannot be read leaves every page button off.
        for (QPushButton* button : form.Command1)
            EXPECT_FALSE(button->isEnabled()) << c.what;
    }
}

} // namespace
