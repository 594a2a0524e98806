/*
 * Runs the real game as a separate process and checks what it leaves on disk or prints. contentsOf
 * snapshots a folder tree as sorted "path size" lines, so a before-and-after comparison shows any
 * write under it. The installed-layout test starts the game through RunningGame, stops it with
 * SIGTERM, and checks that the data and settings went to the user's atelier while the installation
 * stayed as it was. The display test launches the binary directly, strips and rebuilds the display
 * variables for each case, and expects exit code 1 with exactly one prefixed line on stderr that
 * names what was missing.
 */
#include "running_game.h"

#include <QDirIterator>
#include <QSettings>
#include <csignal>
#include <gtest/gtest.h>

namespace {

// Every file and folder below `folder`, with its size.
QStringList contentsOf(const QString& folder)
{
    QStringList found;
    // Hidden and System entries are included and only '.' and '..' are skipped; Subdirectories
    // walks the whole tree, not just the top level.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        // The size is part of each entry, so a file rewritten at a different length counts as a
        // change, not only files added or removed.
        found << QStringLiteral("%1 %2").arg(it.filePath()).arg(it.fileInfo().size());
    }
    // Sorted so that two snapshots of the same tree compare equal whatever order the iterator
    // visits entries in.
    found.sort();
    return found;
}

TEST(GameEnvironment, AnInstalledGameKeepsTheUsersAtelierInTheUsersDataFolder)
{
    RunningGame game(QDir::tempPath(), RunningGame::Layout::Installed);
    const QString installation = game.folder.filePath(QStringLiteral("usr"));
    // Taken before the start, so any file the game creates, removes or resizes under usr makes the
    // last check fail.
    const QStringList installed = contentsOf(installation);
    ASSERT_TRUE(game.start());
    ::kill(pid_t(game.process.processId()), SIGTERM);
    // Waits up to ten seconds; NormalExit then means the game handled SIGTERM and exited, rather
    // than being killed by the signal.
    ASSERT_TRUE(game.process.waitForFinished(10000));
    EXPECT_EQ(game.process.exitStatus(), QProcess::NormalExit);

    for (const char* name : {"book", "keyword", "backup/keyword"})
        EXPECT_TRUE(QFile::exists(game.dataFile(QString::fromLatin1(name)))) << name;
    const QSettings saved(game.settingsFile(), QSettings::IniFormat);
    // The settings section is the atelier path with every '/' turned into '_'; the Food_cnt entry
    // under it shows that the stop wrote the settings.
    const QString section = game.atelier().replace(u'/', u'_');
    EXPECT_EQ(saved.value(section + QStringLiteral("/Food_cnt")).toString(), QStringLiteral("10"));
    EXPECT_EQ(contentsOf(installation), installed) << "the installation is only read";
}

// A display number no X server answers at.
QString deadDisplay()
{
    // Takes the first number from 91 to 199 that has neither an X socket nor a lock file, so
    // nothing answers there; the bound keeps the search finite.
    for (int n = 91; n < 200; ++n)
        if (!QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)) && !QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)))
            return QStringLiteral(":%1").arg(n);
    // Empty when every number is taken; the test asserts on this instead of running against a live
    // display.
    return {};
}

TEST(GameEnvironment, WithoutADisplayToReachTheGameSaysSoInOneLineAndEnds)
{
    const QString dead = deadDisplay();
    ASSERT_FALSE(dead.isEmpty());
    // With XDG_RUNTIME_DIR pointed at this empty folder, WAYLAND_DISPLAY=wayland-0 names a socket
    // that does not exist.
    QTemporaryDir runtime; // no Wayland compositor's socket in it
    struct Case {
        const char* what;
        QStringList variables; // NAME=value
        QString told;          // in the line
    };
    // Each case sets some variables and names a word the one error line must contain: "DISPLAY"
    // when none is set, the stale display when one is, and the platform when one is forced.
    const Case cases[] = {
        {"no display at all", {}, QStringLiteral("DISPLAY")},
        {"a Wayland session without XWayland", {QStringLiteral("WAYLAND_DISPLAY=wayland-0")}, QStringLiteral("DISPLAY")},
        {"a stale DISPLAY", {QStringLiteral("DISPLAY=") + dead}, dead},
        {"a stale DISPLAY in a Wayland session",
         {QStringLiteral("DISPLAY=") + dead, QStringLiteral("WAYLAND_DISPLAY=wayland-0")}, dead},
        {"X asked for, with a stale DISPLAY", {QStringLiteral("DISPLAY=") + dead, QStringLiteral("QT_QPA_PLATFORM=xcb")},
         dead},
        {"Wayland asked for, with no compositor",
         {QStringLiteral("QT_QPA_PLATFORM=wayland"), QStringLiteral("WAYLAND_DISPLAY=wayland-0")},
         QStringLiteral("wayland")},
        {"a platform that is not there", {QStringLiteral("QT_QPA_PLATFORM=nowhere")}, QStringLiteral("nowhere")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Every variable that picks a display is removed first, so nothing from the host session
        // leaks into a case.
        for (const char* name : {"DISPLAY", "QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE"})
            env.remove(QString::fromLatin1(name));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        for (const QString& variable : c.variables)
            env.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
        QProcess game;
        game.setProcessEnvironment(env);
        game.start(QStringLiteral(ATELIER_GAME), {});
        ASSERT_TRUE(game.waitForFinished(10000));
        EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
        // Exit code 1 together with NormalExit marks a deliberate failure, not a crash or abort.
        EXPECT_EQ(game.exitCode(), 1);
        const QString log = QString::fromUtf8(game.readAllStandardError());
        // Exactly one newline: the game must print a single line and nothing else on stderr.
        EXPECT_EQ(log.count(u'\n'), 1) << log.toStdString();
        EXPECT_TRUE(log.startsWith(QStringLiteral("porun-atelier: "))) << log.toStdString();
        EXPECT_TRUE(log.contains(c.told)) << log.toStdString();
    }
}

} // namespace
