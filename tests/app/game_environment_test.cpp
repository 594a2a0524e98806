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
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        found << QStringLiteral("%1 %2").arg(it.filePath()).arg(it.fileInfo().size());
    }
    found.sort();
    return found;
}

TEST(GameEnvironment, AnInstalledGameKeepsTheUsersAtelierInTheUsersDataFolder)
{
    RunningGame game(QDir::tempPath(), RunningGame::Layout::Installed);
    const QString installation = game.folder.filePath(QStringLiteral("usr"));
    const QStringList installed = contentsOf(installation);
    ASSERT_TRUE(game.start());
    ::kill(pid_t(game.process.processId()), SIGTERM);
    ASSERT_TRUE(game.process.waitForFinished(10000));
    EXPECT_EQ(game.process.exitStatus(), QProcess::NormalExit);

    for (const char* name : {"book", "keyword", "backup/keyword"})
        EXPECT_TRUE(QFile::exists(game.dataFile(QString::fromLatin1(name)))) << name;
    const QSettings saved(game.settingsFile(), QSettings::IniFormat);
    const QString section = game.atelier().replace(u'/', u'_');
    EXPECT_EQ(saved.value(section + QStringLiteral("/Food_cnt")).toString(), QStringLiteral("10"));
    EXPECT_EQ(contentsOf(installation), installed) << "the installation is only read";
}

TEST(GameEnvironment, WithoutAnXServerTheGameSaysSoInOneLine)
{
    for (const char* wayland : {"", "wayland-0"}) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "QT_QPA_PLATFORM", "WAYLAND_DISPLAY"})
            env.remove(QString::fromLatin1(name));
        if (*wayland)
            env.insert(QStringLiteral("WAYLAND_DISPLAY"), QString::fromLatin1(wayland));
        QProcess game;
        game.setProcessEnvironment(env);
        game.start(QStringLiteral(ATELIER_GAME), {});
        ASSERT_TRUE(game.waitForFinished(10000)) << wayland;
        EXPECT_EQ(game.exitStatus(), QProcess::NormalExit) << wayland;
        EXPECT_NE(game.exitCode(), 0) << wayland;
        const QString log = QString::fromUtf8(game.readAllStandardError());
        EXPECT_EQ(log.count(u'\n'), 1) << log.toStdString();
        EXPECT_TRUE(log.contains(QStringLiteral("DISPLAY"))) << log.toStdString();
    }
}

} // namespace
