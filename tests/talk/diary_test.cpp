/*
 * Checks the diary writer end to end: each WriteDiary call turns the day's counts (Diary_val) and
 * lists (Diary_line) into one entry appended to the diary data file, reports that entry to the
 * watcher, and then resets the counts, the lists and Diary_date. diaryText reads the file back,
 * and pages splits it the way the viewer does. The failure cases spoil the file before writing.
 * The week test lets the running atelier write on virtual time, and CountForDiary and ListForDiary
 * are checked alone.
 */
#include "platform/safe_file.h"
#include "platform/text_file.h"
#include "state/day_counts.h"
#include "talk/diary_writer.h"
#include "talk_fixture.h"
#include "talk/word_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>

namespace {

// The diary viewer's page rule: the entries of the diary text, each from
// just after its marker line up to the next marker.
QStringList pages(const QString& diary)
{
    QStringList found;
    const QString marker = QStringLiteral("PORUN_D#\r\n");
    // Only a marker followed by CRLF opens a page, and the page runs up to the next bare marker,
    // so "PORUN_D#\r\nA\r\nPORUN_D#\r\nB" gives "A\r\n" and "B".
    qsizetype at = diary.indexOf(marker);
    while (at >= 0) {
        const qsizetype start = at + marker.size();
        const qsizetype next = diary.indexOf(QStringLiteral("PORUN_D#"), start);
        found << diary.mid(start, next < 0 ? -1 : next - start);
        at = next < 0 ? -1 : diary.indexOf(marker, next);
    }
    return found;
}

QString diaryText(const AtelierHarness& h)
{
    QFile file(h.dataFile(QStringLiteral("diary")));
    // An absent or unopenable diary reads as an empty string, so pages of it is empty.
    return file.open(QIODevice::ReadOnly) ? textfile::decode(file.readAll()) : QString();
}

class Diary : public TalkTest {
protected:
    // A fixed Diary_date gives the first entry a known heading.
    Diary() { a.core.g.Diary_date = AtelierHarness::at(2026, 6, 14, 9, 30); }
};

TEST_F(Diary, AnEntryListsTheDayAndResetsIt)
{
    GameState& g = a.core.g;
    g.Diary_line[0] = QStringLiteral("錬金術入門\r\n星の本\r\n");
    g.Diary_line[1] = QStringLiteral("カレー、ピザ、サンドイッチ、");
    g.Diary_line[2] = QStringLiteral("マジックハンド、");
    g.Diary_val = {3, 2, 11, 60, 3, 0, 0, 0, 0, 5, 1, 0, 0, 0, 4, 0, 0};
    WriteDiary(a);

    const QString text = diaryText(h);
    EXPECT_TRUE(text.startsWith(QStringLiteral("PORUN_D#\r\n2026年6月14日\r\n\r\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("\r\n[読んだ本]\r\n錬金術入門\r\n星の本\r\n")));
    // The trailing 、 that each listed item brings is dropped in the entry.
    EXPECT_TRUE(text.contains(QStringLiteral("\r\n[作った料理]\r\nカレー、ピザ、サンドイッチ\r\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("\r\n[練成したアイテム]\r\nマジックハンド\r\n")));
    EXPECT_FALSE(text.contains(u'＠'));
    EXPECT_TRUE(text.endsWith(QStringLiteral("\r\n")));
    EXPECT_EQ(seen.entries, QStringList{text});

    // Writing moves Diary_date to now and empties all 17 counts and the three lists.
    EXPECT_EQ(g.Diary_date, a.core.Now());
    EXPECT_TRUE(g.Diary_line[0].isEmpty() && g.Diary_line[1].isEmpty() && g.Diary_line[2].isEmpty());
    EXPECT_EQ(std::count(g.Diary_val.begin(), g.Diary_val.end(), 0), 17);
}

TEST_F(Diary, TaughtPhrasesAreQuotedWithSpacesForLineBreaks)
{
    WriteWordFile(h.dataFile(QStringLiteral("word")), {{1, QStringLiteral("おはよう\\＠")}});
    for (int day = 0; day < 8; ++day)
        WriteDiary(a);
    const QString text = diaryText(h);
    EXPECT_TRUE(text.contains(QStringLiteral("\r\nおはよう ＠\r\n\r\n")));
    EXPECT_EQ(pages(text).size(), 8);
}

TEST_F(Diary, CountsOfCallsAreWrittenWithTheName)
{
    // Three calls give either the count or nothing, over many days.
    bool counted = false;
    for (int day = 0; day < 20; ++day) {
        a.core.g.Diary_val[0] = 3;
        WriteDiary(a);
        // The name comes from the fixture's User_nm; any line about calls must carry the full
        // count, and that line must show on at least one of the twenty days.
        counted = counted || seen.entries.back().contains(QStringLiteral("ユウに3回呼ばれた"));
        EXPECT_FALSE(seen.entries.back().contains(QStringLiteral("呼ばれた")) && !seen.entries.back().contains(QStringLiteral("ユウに3回呼ばれた")));
    }
    EXPECT_TRUE(counted);
}

// An entry the diary cannot take (it would grow past what can be read back,
// or the diary is no file) is told once, and the day's counts and lists are
// consumed all the same, so the settings never grow with them. An entry
// written again lets the next failure be told.
TEST_F(Diary, AnEntryTheDiaryCannotTakeIsToldOnceAndTheDayStillEnds)
{
    const QString diary = h.dataFile(QStringLiteral("diary"));
    // Eight bytes below the read cap, so any entry would make the file unreadable.
    constexpr qint64 kNearlyFull = safefile::kReadCap - 8;
    const struct {
        const char* what;
        std::function<void()> spoil;
        QString reason;
    } cases[] = {
        {"it would pass the read cap",
         [&] {
             QFile file(diary);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(kNearlyFull));
         },
         QStringLiteral("16 MiB を超える大きさになります")},
        {"a folder in its place",
         [&] {
             QFile::remove(diary);
             ASSERT_TRUE(QDir().mkdir(diary));
         },
         QStringLiteral("フォルダであり")},
    };
    auto& messages = h.vp().desktop.messages;
    for (const auto& c : cases) {
        c.spoil();
        messages.clear();
        seen.entries.clear();
        for (int day = 0; day < 2; ++day) {
            a.core.g.Diary_val[0] = 3;
            a.core.g.Diary_line[0] = QStringLiteral("星の本\r\n");
            WriteDiary(a);
            // The day's counts and lists are consumed even though nothing was written.
            EXPECT_EQ(a.core.g.Diary_val[0], 0) << c.what;
            EXPECT_TRUE(a.core.g.Diary_line[0].isEmpty()) << c.what;
        }
        ASSERT_EQ(messages.size(), 1u) << c.what;
        EXPECT_TRUE(messages[0].text.contains(c.reason)) << c.what;
        EXPECT_TRUE(seen.entries.isEmpty()) << c.what;
        // The over-full file must keep its size, with no partial entry appended.
        if (QFileInfo(diary).isFile()) {
            EXPECT_EQ(QFileInfo(diary).size(), kNearlyFull) << c.what;
        }

        // Only one of these removals applies to each case; with the place cleared, the next write
        // succeeds and is reported.
        QFile::remove(diary);
        QDir().rmdir(diary);
        WriteDiary(a);
        EXPECT_EQ(seen.entries.size(), 1) << c.what;
    }
}

TEST(DayCounts, StopAtTheirBounds)
{
    GameState g;
    g.Diary_val[1] = kMostDayCount - 1;
    CountForDiary(g, 1);
    CountForDiary(g, 1);
    // Counting stops at the bound: two steps from one below it give kMostDayCount.
    EXPECT_EQ(g.Diary_val[1], kMostDayCount);
    // The third argument adds that amount at once, so 0 + 5 gives 5.
    CountForDiary(g, 3, 5);
    EXPECT_EQ(g.Diary_val[3], 5);
    const QString title(kLongestDayList / 2, u'本');
    ListForDiary(g, 0, title);
    // Half the bound already held plus half again and two characters passes kLongestDayList, so
    // this item is dropped whole while the short one after it still fits.
    ListForDiary(g, 0, title + QStringLiteral("\r\n")); // would pass the bound
    ListForDiary(g, 0, QStringLiteral("短い\r\n"));
    EXPECT_EQ(g.Diary_line[0], title + QStringLiteral("短い\r\n"));
}

TEST(DiaryWeek, ASimulatedWeekWritesOneEntryPerDay)
{
    AtelierHarness h(AtelierHarness::at(2026, 6, 15, 10, 0), 5);
    h.saveClosedAtelier(AtelierHarness::at(2026, 6, 15, 10, 0), [](GameState& g) {
        g.User_nm = QStringLiteral("ユウ");
        g.Diary_date = AtelierHarness::at(2026, 6, 15, 9, 0);
    });
    ASSERT_TRUE(h.start());
    TalkRecorder seen;
    h.a().core.watcher = &seen;
    // With the diary last dated this morning and the clock run a week to 22 June, the atelier
    // writes one entry for each day from 15 to 21 June.
    h.clock().runUntil(AtelierHarness::at(2026, 6, 22, 10, 0));
    const QStringList days = pages(diaryText(h));
    ASSERT_EQ(days.size(), 7);
    for (int d = 0; d < 7; ++d)
        EXPECT_TRUE(days[d].startsWith(QStringLiteral("2026年6月%1日\r\n\r\n").arg(15 + d))) << days[d].left(20).toStdString();
}

} // namespace
