#include "catalog.h"
#include "support/file_traps.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <gtest/gtest.h>

namespace {

// The real program, copied into a program folder of its own with the
// generated pictures, on a settings store of its own; both folders in `base`.
class RunningGame {
public:
    explicit RunningGame(const QString& base = QDir::tempPath())
        : folder(base + QStringLiteral("/program-XXXXXX")), config(base + QStringLiteral("/config-XXXXXX"))
    {
        QDir().mkpath(folder.filePath(QStringLiteral("dat")));
        const QDir generated(QStringLiteral(ATELIER_DATA_DIR));
        for (const QString& name : porun::assets::assetFileNames())
            QFile::link(generated.filePath(name), folder.filePath(QStringLiteral("dat/") + name));
        QFile::copy(QStringLiteral(ATELIER_GAME), program());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
        process.setProcessEnvironment(env);
    }
    QString program() const { return folder.filePath(QStringLiteral("porun-atelier")); }
    QString settingsFile() const { return config.filePath(QStringLiteral("porun_atelier.ini")); }
    QString dataFile(const QString& name) const { return folder.filePath(QStringLiteral("dat/") + name); }
    // Starts the game; it has finished its start-up once it has written its
    // keyword file.
    bool start()
    {
        process.start(program(), {});
        if (!process.waitForStarted())
            return false;
        for (int i = 0; i < 200 && !QFile::exists(folder.filePath(QStringLiteral("dat/keyword"))); ++i)
            QThread::msleep(50);
        QThread::msleep(300);
        return process.state() == QProcess::Running;
    }

    QTemporaryDir folder;
    QTemporaryDir config;
    QProcess process;
};

TEST(QuitSignals, StoppingTheProcessSavesLikeTheEndButton)
{
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
        RunningGame game;
        ASSERT_TRUE(game.start()) << sig;
        EXPECT_FALSE(QFile::exists(game.folder.filePath(QStringLiteral("dat/book")))) << sig;
        ::kill(pid_t(game.process.processId()), sig);
        ASSERT_TRUE(game.process.waitForFinished(10000)) << sig;
        EXPECT_EQ(game.process.exitStatus(), QProcess::NormalExit) << sig;
        EXPECT_TRUE(QFile::exists(game.folder.filePath(QStringLiteral("dat/book")))) << sig;
        const QSettings saved(game.settingsFile(), QSettings::IniFormat);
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
    second.start(game.program(), {});
    ASSERT_TRUE(second.waitForFinished(10000));
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(game.process.state(), QProcess::Running);
    ::kill(pid_t(game.process.processId()), SIGTERM);
    game.process.waitForFinished(10000);
}

TEST(QuitSignals, AStopOnAFullDiskKeepsTheLastSaveAndSaysWhy)
{
    SmallDisk disk(int(QFileInfo(QStringLiteral(ATELIER_GAME)).size() / 1024) + 4096);
    if (!disk.mounted())
        GTEST_SKIP() << disk.whyNot().toStdString();
    RunningGame game(disk.path());
    ASSERT_TRUE(game.start());
    ::kill(pid_t(game.process.processId()), SIGTERM);
    ASSERT_TRUE(game.process.waitForFinished(10000));
    const QString book = game.dataFile(QStringLiteral("book"));
    ASSERT_TRUE(QFileInfo(book).size() > 0);

    // The keyword file appears again when the next start-up has loaded the
    // state; then the disk fills up while the game runs.
    QFile::remove(game.dataFile(QStringLiteral("keyword")));
    QFile::remove(game.dataFile(QStringLiteral("backup/keyword")));
    ASSERT_TRUE(game.start());
    disk.fill();
    const QByteArray oldBook = bytesOf(book), oldSettings = bytesOf(game.settingsFile());
    ::kill(pid_t(game.process.processId()), SIGTERM);
    ASSERT_TRUE(game.process.waitForFinished(10000));
    EXPECT_EQ(game.process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(bytesOf(book), oldBook);
    EXPECT_EQ(bytesOf(game.settingsFile()), oldSettings);
    EXPECT_EQ(namesIn(game.folder.filePath(QStringLiteral("dat"))).filter(QStringLiteral(".tmp")), QStringList());
    const QString log = QString::fromUtf8(game.process.readAllStandardError());
    EXPECT_TRUE(log.contains(QStringLiteral("保存できませんでした"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("ディスクの空き容量が足りません"))) << log.toStdString();
}

} // namespace
