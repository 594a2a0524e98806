/*
 * Tests Backlog, which collects timestamped lines with add, writes them with write and reads them
 * back with load. The tests check that the file holds only the newest kKeptLines lines, uses CRLF
 * line ends and round-trips through a second Backlog. Broken, oversized, binary or folder paths
 * must load as empty and be replaced by a sound log where a file can stand. The fixture gives each
 * test a fresh temporary path and a fixed start time.
 */
#include "state/backlog.h"

#include "support/atelier_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // An ASSERT inside a void helper returns from the helper only, so the calling test goes on
    // after a failed open.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

class BacklogTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // dir is declared before path, so it is built first and path can be derived from it.
    const QString path = dir.filePath(QStringLiteral("backlog"));
    const DateTime start = AtelierHarness::at(2026, 6, 15, 19, 40);
};

TEST_F(BacklogTest, KeepsTheNewestLinesLastInCp932WithCrLfAcrossRuns)
{
    Backlog log(path);
    log.load();
    const int said = Backlog::kKeptLines + 5;
    for (int i = 0; i < said; ++i)
        log.add(start.addMinutes(i), QStringLiteral("ポルン%1\\ユウ").arg(i));
    // write returns a false value on success.
    ASSERT_FALSE(log.write());

    const QByteArray bytes = bytesOf(path);
    EXPECT_EQ(bytes.count("\r\n"), Backlog::kKeptLines);
    // Equal counts of CRLF and LF prove that no bare LF was written.
    EXPECT_EQ(bytes.count('\n'), Backlog::kKeptLines);
    // ポ = 83 7C, ル = 83 8B, ン = 83 93 in the code page.
    EXPECT_TRUE(bytes.startsWith(QByteArray("2026/06/15 19:45 \x83\x7C\x83\x8B\x83\x93" "5\\", 25)));
    // ユ = 83 86, ウ = 83 45.
    EXPECT_TRUE(bytes.endsWith(QByteArray::number(said - 1) + "\\\x83\x86\x83\x45\r\n"));

    Backlog again(path);
    again.load();
    EXPECT_EQ(again.lines(), log.lines());
    ASSERT_EQ(again.lines().size(), Backlog::kKeptLines);
    EXPECT_EQ(again.lines().last(), QStringLiteral("2026/06/16 12:24 ポルン%1\\ユウ").arg(said - 1));
}

TEST_F(BacklogTest, ABrokenOrOversizedFileReadsAsEmptyAndHarmsNothing)
{
    const QByteArray good = "2026/06/15 19:40 \x82\xA0\r\n";
    struct Case {
        const char* what;
        std::function<void()> lay;
        int linesRead;
    };
    const Case cases[] = {
        {"missing", [] {}, 0},
        {"oversized", [&] { writeBytes(path, good.repeated(int(Backlog::kReadCap / good.size()) + 1)); }, 0},
        {"binary", [&] { writeBytes(path, QByteArray("\x00\xFF\xFE\x01\x80\r\n\x1A", 8)); }, 0},
        {"broken lines among good ones", [&] { writeBytes(path, "no stamp\r\n" + good + "2026/13/40 25:61 x\r\n"); }, 1},
        {"a folder", [&] { QDir().mkpath(path); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Either a file or a folder may be left over from the previous case, so both are cleared
        // first.
        QDir(path).removeRecursively();
        QFile::remove(path);
        c.lay();
        Backlog log(path);
        log.load();
        EXPECT_EQ(log.lines().size(), c.linesRead);
        log.add(start, QStringLiteral("おかえり"));
        log.write(); // a folder stays a folder; anything else becomes a good log
        Backlog again(path);
        again.load();
        // The folder case stays a folder, so the text is checked only where a file now stands.
        if (QFileInfo(path).isFile()) {
            EXPECT_EQ(again.lines().last(), QStringLiteral("2026/06/15 19:40 おかえり"));
        }
    }
}

TEST_F(BacklogTest, EvenTheLongestLinesMakeAFileThatReadsBack)
{
    // Retold news titles and taught phrases come from outside: a log full of
    // long lines (or lines with line ends in them) still reads back whole.
    Backlog log(path);
    // Each line is over 3000 characters and has a CRLF inside it.
    const QString longLine = QStringLiteral("次\r\n") + QString(3000, u'あ');
    for (int i = 0; i < Backlog::kKeptLines; ++i)
        log.add(start, longLine);
    ASSERT_FALSE(log.write());
    // Staying within kReadCap matters because the oversized case shows that a larger file loads as
    // empty.
    EXPECT_LE(QFileInfo(path).size(), Backlog::kReadCap);
    Backlog again(path);
    again.load();
    EXPECT_EQ(again.lines(), log.lines());
    // The stamp "2026/06/15 19:40 " is 10 + 1 + 5 + 1 = 17 characters, so each line is cut to 17 +
    // kMaxLineChars.
    EXPECT_EQ(again.lines().first().size(), 17 + Backlog::kMaxLineChars);
}

} // namespace
