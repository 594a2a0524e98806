#include "platform/text_file.h"
#include "state/persistence.h"
#include "support/atelier_fixture.h"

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
    LoadGameState(a);
    a.g.Food_cnt = 0;
    SaveGameState(a, 0);
    const QString book = h.dataFile(QStringLiteral("book"));

    for (int attempt = 0; attempt < 12; ++attempt) {
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            for (int round = 0;; ++round) {
                const int version = round % 2;
                a.g.ShelfCount = 300;
                for (int i = 1; i <= 300; ++i)
                    a.g.Shelf[size_t(i)] = {version == 0 ? 1 : 6, version, QStringLiteral("本の題名")};
                a.g.Food_cnt = version == 0 ? 11 : 66;
                SaveGameState(a, 0);
            }
        }
        usleep(useconds_t(2000 + attempt * 1700));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        const QStringList lines = textfile::readLines(book);
        EXPECT_TRUE(lines == shelfVersion(0) || lines == shelfVersion(1) || lines.size() == 3)
            << "attempt " << attempt << ": " << lines.size() << " lines";
        QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("porun_atelier"));
        const QString food = settings.value(a.settings.section() + QStringLiteral("/Food_cnt")).toString();
        EXPECT_TRUE(food == u"0" || food == u"11" || food == u"66") << "attempt " << attempt << ": " << food.toStdString();
    }
}

} // namespace
