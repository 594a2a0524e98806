#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <gtest/gtest.h>

namespace {

// The real program, copied into a program folder of its own with the
// generated pictures, on a settings store of its own.
class RunningGame {
public:
    RunningGame()
    {
        QDir().mkpath(folder.filePath(QStringLiteral("dat")));
        const QDir generated(QStringLiteral(ATELIER_DATA_DIR));
        for (const QString& name : generated.entryList(QDir::Files))
            QFile::link(generated.filePath(name), folder.filePath(QStringLiteral("dat/") + name));
        QFile::copy(QStringLiteral(ATELIER_GAME), program());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
        process.setProcessEnvironment(env);
    }
    QString program() const { return folder.filePath(QStringLiteral("porun-atelier")); }
    QString settingsFile() const { return config.filePath(QStringLiteral("porun_atelier.ini")); }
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

} // namespace
