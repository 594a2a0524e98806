/*
 * Tests SingleInstance, which decides whether a run is the first or a second for its program
 * folder. It holds a lock file in the folder's dat directory, and the first run keeps a socket
 * through which a second start asks it to come forward. The fixture points XDG_RUNTIME_DIR and
 * XDG_CONFIG_HOME at temporary folders and makes dat, so each test starts with no lock. The cases
 * vary the environment between starts, omit the folder, plant other users' files and stale locks,
 * and put a folder where the lock should be.
 */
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
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class SingleInstanceTest : public ::testing::Test {
protected:
    // The lock lives in dat, so the folder is made up front.
    SingleInstanceTest() { QDir(program.path()).mkpath(QStringLiteral("dat")); }

    QTemporaryDir runtime, config, program;
    // Declared after the folders so that their paths exist when these are set.
    Environment runtimeDir{"XDG_RUNTIME_DIR", runtime.path()};
    Environment configHome{"XDG_CONFIG_HOME", config.path()};
};

TEST_F(SingleInstanceTest, OneLockPerProgramFolderWhateverTheEnvironment)
{
    // The lock depends only on the program folder: with the runtime folder set for one start and
    // unset for the other, the second start still comes out Second.
    for (const bool firstHasRuntimeFolder : {true, false}) {
        Environment firstRuntime("XDG_RUNTIME_DIR", firstHasRuntimeFolder ? runtime.path() : QString());
        SingleInstance first(program.path());
        EXPECT_EQ(first.role(), SingleInstance::Role::First);
        EXPECT_EQ(QFileInfo(first.lockPath()).absolutePath(), program.filePath(QStringLiteral("dat")));
        EXPECT_TRUE(QFileInfo(first.lockPath()).isFile());
        Environment secondRuntime("XDG_RUNTIME_DIR", firstHasRuntimeFolder ? QString() : runtime.path());
        EXPECT_EQ(SingleInstance(program.path()).role(), SingleInstance::Role::Second) << firstHasRuntimeFolder;
    }
}

// The first start of a user's new atelier finds no data folder yet.
TEST_F(SingleInstanceTest, ANewAtelierWithoutItsDataFolderStarts)
{
    // No dat folder exists under this path, yet the first start must succeed.
    const QString fresh = program.filePath(QStringLiteral("new-atelier"));
    SingleInstance first(fresh);
    EXPECT_EQ(first.role(), SingleInstance::Role::First) << first.problem().toStdString();
    EXPECT_EQ(SingleInstance(fresh).role(), SingleInstance::Role::Second);
}

// Where the runtime folder is shared by all users (mode 1777), another
// user's files there under the names this game would use stop nothing.
TEST_F(SingleInstanceTest, AnotherUsersFilesInASharedRuntimeFolderDoNotStopTheStart)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "playing two users needs root";
    constexpr uid_t kUser = 65534;
    QTemporaryDir shared;
    ASSERT_EQ(::chmod(QFile::encodeName(shared.path()).constData(), 01777), 0);
    // Rebuilds the name derived from the program path: the first 16 hex digits of its SHA-1.
    const QByteArray hash = QCryptographicHash::hash(program.path().toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    for (const char* suffix : {".lock", ".sock"}) {
        QFile foreign(shared.filePath(QStringLiteral("porun_atelier-%1%2").arg(QString::fromLatin1(hash), QLatin1String(suffix))));
        ASSERT_TRUE(foreign.open(QIODevice::WriteOnly));
        // Owner-only, so the child can neither read nor write these files after it changes user.
        foreign.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
    ASSERT_EQ(::chmod(QFile::encodeName(program.path()).constData(), 0755), 0);
    // The other user owns dat so that it can create its lock there.
    ASSERT_EQ(::chown(QFile::encodeName(program.filePath(QStringLiteral("dat"))).constData(), kUser, kUser), 0);

    const pid_t user = fork();
    if (user == 0) {
        // Exit code 2 marks a failure to change user, apart from the role codes 0 and 1.
        if (::setgid(kUser) != 0 || ::setuid(kUser) != 0)
            _exit(2);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(shared.path()));
        SingleInstance run(program.path());
        _exit(run.role() == SingleInstance::Role::First ? 0 : 1);
    }
    int status = -1;
    waitpid(user, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

TEST_F(SingleInstanceTest, ASecondStartAsksTheFirstToComeForward)
{
    SingleInstance first(program.path());
    ASSERT_EQ(first.role(), SingleInstance::Role::First);
    int shown = 0;
    first.onShowRequest([&] { ++shown; });
    // Only the user may ask it.
    const QString socket = first.socketPath();
    EXPECT_EQ(QFileInfo(socket).absolutePath(), runtime.path());
    ASSERT_TRUE(QFileInfo::exists(socket));
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                      | QFile::WriteOther | QFile::ExeOther;
    EXPECT_EQ(QFile::permissions(socket) & others, QFile::Permissions()) << socket.toStdString();

    SingleInstance second(program.path());
    EXPECT_EQ(second.role(), SingleInstance::Role::Second);
    // Polls up to 200 times at 10 ms, about 2 s, stopping as soon as the request arrives.
    for (int i = 0; i < 200 && shown == 0; ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
    EXPECT_EQ(shown, 1);

    QTemporaryDir otherProgram;
    QDir(otherProgram.path()).mkpath(QStringLiteral("dat"));
    // A different program folder gets its own lock, so it starts as First.
    EXPECT_EQ(SingleInstance(otherProgram.path()).role(), SingleInstance::Role::First)
        << "another installation runs beside it";
}

TEST_F(SingleInstanceTest, LocksLeftBehindDoNotStopTheStart)
{
    const QString host = QSysInfo::machineHostName();
    // A run that ended without letting go of anything, as the game ends.
    const pid_t ended = fork();
    // _exit skips destructors, leaving the lock and the socket behind as a crash would.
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
    // The lock names pid 1 and this host, so it looks held by a running process.
    lock.write("1\nporun-atelier\n" + host.toUtf8() + "\n");
    lock.close();
    if (::geteuid() == 0) {
        EXPECT_EQ(::chown(QFile::encodeName(foreign).constData(), 65534, 65534), 0);
    }

    // Neither the ended run's lock nor the foreign one in the temporary folder may stop this
    // start.
    SingleInstance start(program.path());
    EXPECT_EQ(start.role(), SingleInstance::Role::First);
    QFile::remove(foreign);
}

TEST_F(SingleInstanceTest, AFolderInPlaceOfTheLockIsReported)
{
    QString lockPath;
    {
        // The probe only learns the lock path; it lets go when the block ends.
        SingleInstance probe(program.path());
        lockPath = probe.lockPath();
    }
    QFile::remove(lockPath);
    ASSERT_TRUE(QDir().mkpath(lockPath));
    SingleInstance start(program.path());
    // A folder in place of the lock leaves the role Undecided, with a problem that names the path.
    EXPECT_EQ(start.role(), SingleInstance::Role::Undecided);
    EXPECT_TRUE(start.problem().contains(lockPath)) << start.problem().toStdString();
    EXPECT_TRUE(start.problem().contains(QStringLiteral("フォルダ"))) << start.problem().toStdString();
    EXPECT_TRUE(QFileInfo(lockPath).isDir()) << "left as it is";
}

} // namespace
