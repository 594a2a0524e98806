#include "platform/single_instance.h"

#include "support/environment.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QSysInfo>
#include <QThread>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class SingleInstanceTest : public ::testing::Test {
protected:
    QTemporaryDir runtime, config, program;
    Environment runtimeDir{"XDG_RUNTIME_DIR", runtime.path()};
    Environment configHome{"XDG_CONFIG_HOME", config.path()};
};

TEST_F(SingleInstanceTest, TheLockLivesInTheUsersOwnFolder)
{
    struct Case {
        bool runtimeSet;
        QString folder;
    };
    for (const Case& c : {Case{true, runtime.path()}, Case{false, config.path()}}) {
        Environment unsetRuntime("XDG_RUNTIME_DIR", c.runtimeSet ? runtime.path() : QString());
        SingleInstance first(program.path());
        EXPECT_EQ(first.role(), SingleInstance::Role::First);
        EXPECT_EQ(QFileInfo(first.lockPath()).absolutePath(), c.folder);
        EXPECT_TRUE(QFileInfo(first.lockPath()).isFile());
    }
}

TEST_F(SingleInstanceTest, ASecondStartAsksTheFirstToComeForward)
{
    SingleInstance first(program.path());
    ASSERT_EQ(first.role(), SingleInstance::Role::First);
    int shown = 0;
    first.onShowRequest([&] { ++shown; });
    // Only the user may ask it.
    const QString socket = first.lockPath().chopped(int(std::strlen(".lock"))) + QStringLiteral(".sock");
    ASSERT_TRUE(QFileInfo::exists(socket));
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                      | QFile::WriteOther | QFile::ExeOther;
    EXPECT_EQ(QFile::permissions(socket) & others, QFile::Permissions()) << socket.toStdString();

    SingleInstance second(program.path());
    EXPECT_EQ(second.role(), SingleInstance::Role::Second);
    for (int i = 0; i < 200 && shown == 0; ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
    EXPECT_EQ(shown, 1);

    QTemporaryDir otherProgram;
    EXPECT_EQ(SingleInstance(otherProgram.path()).role(), SingleInstance::Role::First)
        << "another installation runs beside it";
}

TEST_F(SingleInstanceTest, LocksLeftBehindDoNotStopTheStart)
{
    const QString host = QSysInfo::machineHostName();
    // A run that ended without letting go of anything, as the game ends.
    const pid_t ended = fork();
    if (ended == 0) {
        SingleInstance run(program.path());
        _exit(run.role() == SingleInstance::Role::First ? 0 : 1);
    }
    int status = -1;
    waitpid(ended, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // A lock of the same name that another user left in the shared
    // temporary folder, held by a process that runs (pid 1).
    const QByteArray hash = QCryptographicHash::hash(program.path().toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    const QString foreign = QDir::temp().filePath(QStringLiteral("porun_atelier-%1.lock").arg(QString::fromLatin1(hash)));
    QFile lock(foreign);
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.write("1\nporun-atelier\n" + host.toUtf8() + "\n");
    lock.close();
    if (::geteuid() == 0)
        EXPECT_EQ(::chown(QFile::encodeName(foreign).constData(), 65534, 65534), 0);

    SingleInstance start(program.path());
    EXPECT_EQ(start.role(), SingleInstance::Role::First);
    QFile::remove(foreign);
}

TEST_F(SingleInstanceTest, AFolderInPlaceOfTheLockIsReported)
{
    QString lockPath;
    {
        SingleInstance probe(program.path());
        lockPath = probe.lockPath();
    }
    QFile::remove(lockPath);
    ASSERT_TRUE(QDir().mkpath(lockPath));
    SingleInstance start(program.path());
    EXPECT_EQ(start.role(), SingleInstance::Role::Undecided);
    EXPECT_TRUE(start.problem().contains(lockPath)) << start.problem().toStdString();
    EXPECT_TRUE(start.problem().contains(QStringLiteral("フォルダ"))) << start.problem().toStdString();
    EXPECT_TRUE(QFileInfo(lockPath).isDir()) << "left as it is";
}

} // namespace
