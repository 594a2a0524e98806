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

TEST(GameModules, TheFirstSoundLoadsTheSoundModuleFromTheProgramFolder)
{
    RunningGame game;
    ASSERT_TRUE(game.start());
    // On a new atelier Porun comes home at once, with the sound of the door.
    const QByteArray soundModule =
        QFile::encodeName(QFileInfo(game.folder.filePath(QStringLiteral("libatelier_sound.so"))).canonicalFilePath());
    ASSERT_FALSE(soundModule.isEmpty());
    QByteArray mapped = mappedFiles(game.process);
    for (int i = 0; i < 100 && !mapped.contains(soundModule); ++i) {
        QThread::msleep(50);
        mapped = mappedFiles(game.process);
    }
    EXPECT_TRUE(mapped.contains(soundModule)) << mapped.toStdString();
    EXPECT_FALSE(mapped.contains("libatelier_network")) << "no request has been made";

    ::kill(pid_t(game.process.processId()), SIGTERM);
    ASSERT_TRUE(game.process.waitForFinished(10000));
    const QString log = QString::fromUtf8(game.process.readAllStandardError());
    EXPECT_FALSE(log.contains(QStringLiteral("porun-atelier: no sound"))) << log.toStdString();
}

} // namespace
