/*
 * Checks how the real game process ends when it is signalled. Each test starts a RunningGame,
 * sends a signal with kill, and waits up to ten seconds. The first test checks that SIGTERM,
 * SIGINT and SIGHUP each save the book and settings like a normal end. The second checks that a
 * second start on the same folder exits 0 while the first keeps running. The third uses a
 * SmallDisk to check that a stop on a full disk keeps the earlier save byte for byte, leaves no
 * .tmp file, and explains why on stderr.
 */
#include "running_game.h"
#include "support/file_traps.h"

#include <QSettings>
#include <csignal>
#include <gtest/gtest.h>

namespace {

TEST(QuitSignals, StoppingTheProcessSavesLikeTheEndButton)
{
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
        // A fresh game for each signal, so every signal starts on a new folder with no book in it.
        RunningGame game;
        ASSERT_TRUE(game.start()) << sig;
        // No book exists before the signal, so a book afterwards proves the stop saved.
        EXPECT_FALSE(QFile::exists(game.folder.filePath(QStringLiteral("dat/book")))) << sig;
        ::kill(pid_t(game.process.processId()), sig);
        ASSERT_TRUE(game.process.waitForFinished(10000)) << sig;
        EXPECT_EQ(game.process.exitStatus(), QProcess::NormalExit) << sig;
        EXPECT_TRUE(QFile::exists(game.folder.filePath(QStringLiteral("dat/book")))) << sig;
        const QSettings saved(game.settingsFile(), QSettings::IniFormat);
        // In the program-folder layout the section is the folder path with '/' turned into '_'.
        const QString section = QString(game.folder.path()).replace(u'/', u'_');
        EXPECT_EQ(saved.value(section + QStringLiteral("/Food_cnt")).toString(), QStringLiteral("10")) << sig;
    }
}

TEST(QuitSignals, SecondStartOfTheSameFolderEndsAtOnce)
{
    RunningGame game;
    ASSERT_TRUE(game.start());
    QProcess second;
    second.setProcessEnvironment(game.process.processEnvironment());
    // Same environment, hence the same folders and settings; the second instance must exit 0 at
    // once and leave the first one Running.
    second.start(game.program(), {});
    ASSERT_TRUE(second.waitForFinished(10000));
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(game.process.state(), QProcess::Running);
    ::kill(pid_t(game.process.processId()), SIGTERM);
    game.process.waitForFinished(10000);
}

TEST(QuitSignals, AStopOnAFullDiskKeepsTheLastSaveAndSaysWhy)
{
    // The disk is sized from the game binary (its size divided by 1024) plus 4096, so the copied
    // program fits and a first save has room.
    SmallDisk disk(int(QFileInfo(QStringLiteral(ATELIER_GAME)).size() / 1024) + 4096);
    // Skipped rather than failed when the small disk cannot be mounted on this machine.
    if (!disk.mounted())
        GTEST_SKIP() << disk.whyNot().toStdString();
    RunningGame game(disk.path());
    ASSERT_TRUE(game.start());
    ::kill(pid_t(game.process.processId()), SIGTERM);
    ASSERT_TRUE(game.process.waitForFinished(10000));
    const QString book = game.dataFile(QStringLiteral("book"));
    // The first run must leave a non-empty book for the later comparison.
    ASSERT_TRUE(QFileInfo(book).size() > 0);

    // The keyword file appears again when the next start-up has loaded the
    // state; then the disk fills up while the game runs.
    QFile::remove(game.dataFile(QStringLiteral("keyword")));
    // Removing both keyword copies lets start() wait for the new one, which marks that start-up
    // has loaded the state, before the disk fills.
    QFile::remove(game.dataFile(QStringLiteral("backup/keyword")));
    ASSERT_TRUE(game.start());
    disk.fill();
    // Bytes are read after the disk is full but before the stop, so the comparison covers only
    // what the failing save could change.
    const QByteArray oldBook = bytesOf(book), oldSettings = bytesOf(game.settingsFile());
    ::kill(pid_t(game.process.processId()), SIGTERM);
    ASSERT_TRUE(game.process.waitForFinished(10000));
    EXPECT_EQ(game.process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(bytesOf(book), oldBook);
    EXPECT_EQ(bytesOf(game.settingsFile()), oldSettings);
    // A failed save must not leave a temporary .tmp file in dat.
    EXPECT_EQ(namesIn(game.folder.filePath(QStringLiteral("dat"))).filter(QStringLiteral(".tmp")), QStringList());
    const QString log = QString::fromUtf8(game.process.readAllStandardError());
    // Stderr must carry both the failed-save text and the disk-space text.
    EXPECT_TRUE(log.contains(QStringLiteral("保存できませんでした"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("ディスクの空き容量が足りません"))) << log.toStdString();
}

} // namespace
