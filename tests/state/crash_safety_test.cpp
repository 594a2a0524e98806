#include "platform/text_file.h"
#include "state/persistence.h"
#include "support/atelier_fixture.h"
#include "support/file_traps.h"

#include <QSettings>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Two shelves the saving process switches between; whatever moment it is
// killed at, the book file and the settings hold one of them whole.
QStringList shelfVersion(int version)
{
    return QStringList(300, QStringLiteral("%1%2本の題名").arg(version == 0 ? 1 : 6).arg(version));
}

TEST(CrashSafety, KilledWhileSavingLeavesOldOrNewFilesWhole)
{
    AtelierHarness h;
    Atelier& a = h.create();
    LoadGameState(a.core);
    a.core.g.Food_cnt = 0;
    SaveGameState(a.core, 0);
    const QString book = h.dataFile(QStringLiteral("book"));

    for (int attempt = 0; attempt < 12; ++attempt) {
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            for (int round = 0;; ++round) {
                const int version = round % 2;
                a.core.g.ShelfCount = 300;
                for (int i = 1; i <= 300; ++i)
                    a.core.g.Shelf[size_t(i)] = {version == 0 ? 1 : 6, version, QStringLiteral("本の題名")};
                a.core.g.Food_cnt = version == 0 ? 11 : 66;
                SaveGameState(a.core, 0);
            }
        }
        usleep(useconds_t(2000 + attempt * 1700));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        const QStringList lines = textfile::readLines(book);
        EXPECT_TRUE(lines == shelfVersion(0) || lines == shelfVersion(1) || lines.size() == 3)
            << "attempt " << attempt << ": " << lines.size() << " lines";
        QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("porun_atelier"));
        const QString food = settings.value(a.core.settings.section() + QStringLiteral("/Food_cnt")).toString();
        EXPECT_TRUE(food == u"0" || food == u"11" || food == u"66") << "attempt " << attempt << ": " << food.toStdString();
    }
}

// A procurement's save, killed after each of its steps in turn: the next
// start finds the books, the address and the diary's count all there, or
// none of them.
TEST(CrashSafety, AProcurementKilledAnywhereInItsSaveIsWholeOrAbsentAtTheNextStart)
{
    AtelierHarness h;
    const QString url = h.dataFile(QStringLiteral("url"));
    // The files staged, the journal staged, the journal in place, a rename
    // for the settings, the book file and `url`, the journal removed.
    constexpr int kSteps = 7;
    for (int killedAfter = 0; killedAfter <= kSteps; ++killedAfter) {
        Atelier& before = h.create();
        LoadGameState(before.core);
        ASSERT_FALSE(SaveGameState(before.core, 1).notSaved);
        ASSERT_TRUE(textfile::writeWhole(url, QString()));
        const int books = before.core.g.ShelfCount;
        const int counted = before.core.g.Diary_val[2];

        const ChildEnd end = killedAfterCommitStep(killedAfter, [&] {
            GameState& g = before.core.g;
            g.Shelf[size_t(++g.ShelfCount)] = {1, 0, QStringLiteral("話")};
            g.Shelf[size_t(++g.ShelfCount)] = {3, 0, QStringLiteral("話#2")};
            g.Diary_val[2] += 2;
            return !SaveGameState(before.core, 1, {{QStringLiteral("url"), textfile::encode(QStringLiteral("HTTP://A.TEST/\r\n"))}})
                        .notSaved;
        });
        ASSERT_EQ(end, killedAfter < kSteps ? ChildEnd::Killed : ChildEnd::Finished) << killedAfter;

        Atelier& after = h.create();
        LoadGameState(after.core);
        const bool procured = after.core.g.ShelfCount == books + 2;
        EXPECT_TRUE(procured || after.core.g.ShelfCount == books) << killedAfter;
        EXPECT_EQ(after.core.g.Diary_val[2], counted + (procured ? 2 : 0)) << killedAfter;
        EXPECT_EQ(textfile::readLines(url).size(), procured ? 1 : 0) << killedAfter;
        EXPECT_EQ(procured, killedAfter >= 2) << killedAfter;
    }
}

// Two ateliers (two program folders of one user) share one settings file,
// one section each. Each saves a procurement (books, the diary's count and
// the address) and is killed after the same step of its save; the other's
// save or completion in between never takes back what one saved. Each next
// start finds its atelier all old or all new.
TEST(CrashSafety, TwoAteliersKilledAnywhereInTheirSavesEachStayWhole)
{
    // The files staged, the journal staged, the journal in place, a rename
    // for the settings, the book file and `url`, the journal removed.
    constexpr int kSteps = 7;
    struct Before {
        int books;
        int counted;
    };
    const auto saveOld = [](AtelierHarness& h) {
        Atelier& a = h.create();
        LoadGameState(a.core);
        EXPECT_FALSE(SaveGameState(a.core, 1).notSaved);
        EXPECT_TRUE(textfile::writeWhole(h.dataFile(QStringLiteral("url")), QString()));
        return Before{a.core.g.ShelfCount, a.core.g.Diary_val[2]};
    };
    const auto procureKilledAfter = [](AtelierHarness& h, int killedAfter, const QString& address) {
        Atelier& a = h.a();
        return killedAfterCommitStep(killedAfter, [&] {
            GameState& g = a.core.g;
            g.Shelf[size_t(++g.ShelfCount)] = {1, 0, address};
            g.Shelf[size_t(++g.ShelfCount)] = {3, 0, address + QStringLiteral("#2")};
            g.Diary_val[2] += 2;
            return !SaveGameState(a.core, 1, {{QStringLiteral("url"), textfile::encode(address + QStringLiteral("\r\n"))}})
                        .notSaved;
        });
    };
    // All old or all new; true when new.
    const auto whole = [](AtelierHarness& h, const Before& before, const QString& address, int killedAfter) {
        Atelier& a = h.create();
        LoadGameState(a.core);
        const bool procured = a.core.g.ShelfCount == before.books + 2;
        EXPECT_TRUE(procured || a.core.g.ShelfCount == before.books) << address.toStdString() << " " << killedAfter;
        EXPECT_EQ(a.core.g.Diary_val[2], before.counted + (procured ? 2 : 0)) << address.toStdString() << " " << killedAfter;
        EXPECT_EQ(textfile::readLines(h.dataFile(QStringLiteral("url"))),
                  procured ? QStringList{address} : QStringList())
            << address.toStdString() << " " << killedAfter;
        return procured;
    };
    for (int killedAfter = 0; killedAfter <= kSteps; ++killedAfter) {
        AtelierHarness first, second;
        const QString firstAddress = QStringLiteral("HTTP://A.TEST/"), secondAddress = QStringLiteral("HTTP://B.TEST/");
        const Before firstBefore = saveOld(first), secondBefore = saveOld(second);
        const ChildEnd end = killedAfter < kSteps ? ChildEnd::Killed : ChildEnd::Finished;
        ASSERT_EQ(procureKilledAfter(first, killedAfter, firstAddress), end) << killedAfter;
        ASSERT_EQ(procureKilledAfter(second, killedAfter, secondAddress), end) << killedAfter;
        // The second starts again first, then the first.
        EXPECT_EQ(whole(second, secondBefore, secondAddress, killedAfter), killedAfter >= 2);
        EXPECT_EQ(whole(first, firstBefore, firstAddress, killedAfter), killedAfter >= 2);
        // And neither took back the other's save.
        EXPECT_EQ(whole(second, secondBefore, secondAddress, killedAfter), killedAfter >= 2);
        first.drop();
        second.drop();
    }
}

} // namespace
