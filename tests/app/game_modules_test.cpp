#include "running_game.h"

#include <csignal>
#include <gtest/gtest.h>

namespace {

// The files the process has mapped, from /proc.
QByteArray mappedFiles(const QProcess& process)
{
    QFile maps(QStringLiteral("/proc/%1/maps").arg(process.processId()));
    return maps.open(QIODevice::ReadOnly) ? maps.readAll() : QByteArray();
}

// The game's sound module, once the game has mapped it (on a new atelier
// Porun comes home at once, with the sound of the door); what it maps.
QByteArray mappedOnceTheSoundModuleIs(const RunningGame& game)
{
    const QByteArray soundModule =
        QFile::encodeName(QFileInfo(game.folder.filePath(QStringLiteral("libatelier_sound.so"))).canonicalFilePath());
    EXPECT_FALSE(soundModule.isEmpty());
    QByteArray mapped = mappedFiles(game.process);
    for (int i = 0; i < 100 && !mapped.contains(soundModule); ++i) {
        QThread::msleep(50);
        mapped = mappedFiles(game.process);
    }
    EXPECT_TRUE(mapped.contains(soundModule)) << mapped.toStdString();
    return mapped;
}

QString stopAndTakeLog(RunningGame& game)
{
    ::kill(pid_t(game.process.processId()), SIGTERM);
    EXPECT_TRUE(game.process.waitForFinished(10000));
    return QString::fromUtf8(game.process.readAllStandardError());
}

TEST(GameModules, TheFirstSoundLoadsTheSoundModuleFromTheProgramFolder)
{
    RunningGame game;
    ASSERT_TRUE(game.start());
    const QByteArray mapped = mappedOnceTheSoundModuleIs(game);
    EXPECT_FALSE(mapped.contains("libatelier_network")) << "no request has been made";
    const QString log = stopAndTakeLog(game);
    EXPECT_FALSE(log.contains(QStringLiteral("porun-atelier: no sound"))) << log.toStdString();
}

TEST(GameModules, WithoutASoundServerTheGameIsSilentAndSaysNothing)
{
    RunningGame game;
    // A runtime folder of the user's own with no sound server's socket in it.
    QTemporaryDir runtime;
    QProcessEnvironment env = game.process.processEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    env.remove(QStringLiteral("PULSE_SERVER"));
    game.process.setProcessEnvironment(env);
    ASSERT_TRUE(game.start());
    mappedOnceTheSoundModuleIs(game);
    EXPECT_EQ(stopAndTakeLog(game).toStdString(), "");
}

} // namespace
