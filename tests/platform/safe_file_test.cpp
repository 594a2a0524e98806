/*
 * Exercises safefile's reads, single writes and batches on real files in temporary folders. read
 * refuses anything that is not a regular file within kReadCap; write replaces a file whole or
 * leaves it as it was and returns a reason; Batch stages several writes and copies so that commit
 * replaces all of them or none. Helpers from the support header provoke full disks, size limits
 * and deaths in the middle of a commit, after which the tests check the old bytes, the file's type
 * and that no scratch name remains. removeLeftovers must delete only scratch files of writers that
 * have ended.
 */
#include "platform/safe_file.h"

#include "platform/batch_journal.h"

#include "support/file_traps.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <csignal>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Status = safefile::ReadResult::Status;

// Things that are not regular files, each made at `path`.
struct Special {
    // Label streamed into each failure message.
    const char* what;
    // Builds the special thing at the given path.
    std::function<void(const QString& path)> make;
    // The status read must report for it.
    Status status;
};

// Binding a Unix socket creates a socket node at the path, and closing the descriptor leaves that
// node behind. The path is cut to fit sun_path, and the zeroed last byte terminates it.
void makeSocket(const QString& path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, QFile::encodeName(path).constData(), sizeof address.sun_path - 1);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::close(fd);
}

// Each maker is paired with the status read must give. The two links show that the target's type,
// not the link's, is judged.
const Special kSpecials[] = {
    {"folder", [](const QString& p) { QDir().mkpath(p); }, Status::NotRegular},
    {"named pipe", [](const QString& p) { ::mkfifo(QFile::encodeName(p).constData(), 0644); }, Status::NotRegular},
    {"link to /dev/zero", [](const QString& p) { QFile::link(QStringLiteral("/dev/zero"), p); }, Status::NotRegular},
    {"link to /dev/null", [](const QString& p) { QFile::link(QStringLiteral("/dev/null"), p); }, Status::NotRegular},
    {"socket", makeSocket, Status::NotRegular},
    // Sparse: as large as it says, without taking the disk.
    {"oversized file",
     [](const QString& p) {
         QFile f(p);
         f.open(QIODevice::WriteOnly);
         // One byte past kReadCap is the smallest size read must refuse as TooLarge.
         f.resize(safefile::kReadCap + 1);
     },
     Status::TooLarge},
};

// For each special path, read must give no bytes and a reason, and write must refuse without
// touching it or leaving a scratch file.
TEST(SafeFile, SpecialFilesAreNeitherReadNorReplaced)
{
    for (const Special& s : kSpecials) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("book"));
        s.make(path);
        const QFileInfo before(path);
        const safefile::ReadResult read = safefile::read(path);
        EXPECT_EQ(read.status, s.status) << s.what;
        EXPECT_TRUE(read.bytes.isEmpty()) << s.what;
        EXPECT_FALSE(read.problem.reason.isEmpty()) << s.what;
        // check gives a truthy result for each of these paths; for a missing path it gives a false
        // one.
        EXPECT_TRUE(safefile::check(path)) << s.what;

        // An Outcome is set only on failure, so a set one that carries a reason means the path was
        // refused.
        const safefile::Outcome written = safefile::write(path, "10本\r\n");
        ASSERT_TRUE(written) << s.what;
        EXPECT_FALSE(written->reason.isEmpty()) << s.what;
        const QFileInfo after(path);
        // Comparing the type and size before and after shows that the path was neither replaced by
        // a regular file nor written through.
        EXPECT_EQ(after.isSymLink(), before.isSymLink()) << s.what;
        EXPECT_EQ(after.isDir(), before.isDir()) << s.what;
        EXPECT_EQ(after.isFile(), before.isFile()) << s.what;
        EXPECT_EQ(after.size(), before.size()) << s.what;
        EXPECT_EQ(namesIn(dir.path()), QStringList{QStringLiteral("book")}) << s.what << ": nothing left beside it";
    }
    // After the loop /dev/null must still be a character device; a write that followed the link
    // and renamed over its target would have replaced it.
    struct stat null {};
    ASSERT_EQ(::stat("/dev/null", &null), 0);
    EXPECT_TRUE(S_ISCHR(null.st_mode));
}

TEST(SafeFile, WriteReplacesWholeAndReadsBack)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("book"));
    EXPECT_EQ(safefile::read(path).status, Status::Missing);
    EXPECT_FALSE(safefile::check(path));
    // Three rounds on one path: the first creates it, the second replaces it with longer content,
    // and the third writes empty content, which must read back as Read with no bytes rather than
    // as Missing.
    for (const QByteArray& content : {QByteArray("10古い本\r\n"), QByteArray("10新しい本\r\n20次の本\r\n"), QByteArray()}) {
        ASSERT_FALSE(safefile::write(path, content));
        const safefile::ReadResult read = safefile::read(path);
        EXPECT_EQ(read.status, Status::Read);
        EXPECT_EQ(read.bytes, content);
    }
    EXPECT_EQ(namesIn(dir.path()), QStringList{QStringLiteral("book")});
}

// A write through a link replaces the target and keeps both the link and the target's mode. Once
// the target is gone, the dangling link reads as Missing and write refuses it.
TEST(SafeFile, ALinkIsFollowedAndItsTargetReplacedBesideIt)
{
    QTemporaryDir linkDir, targetDir;
    const QString target = targetDir.filePath(QStringLiteral("real-book"));
    const QString link = linkDir.filePath(QStringLiteral("book"));
    putBytes(target, "10古い本\r\n");
    ::chmod(QFile::encodeName(target).constData(), 0640);
    ASSERT_TRUE(QFile::link(target, link));

    EXPECT_EQ(safefile::read(link).bytes, QByteArray("10古い本\r\n"));
    ASSERT_FALSE(safefile::write(link, "20新しい本\r\n"));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), target);
    EXPECT_EQ(bytesOf(target), QByteArray("20新しい本\r\n"));
    struct stat st {};
    ::stat(QFile::encodeName(target).constData(), &st);
    EXPECT_EQ(st.st_mode & 0777, 0640u) << "the file keeps its permissions";
    // Neither folder may keep a scratch file after the replace.
    EXPECT_EQ(namesIn(linkDir.path()), QStringList{QStringLiteral("book")});
    EXPECT_EQ(namesIn(targetDir.path()), QStringList{QStringLiteral("real-book")});

    QFile::remove(target);
    EXPECT_EQ(safefile::read(link).status, Status::Missing);
    EXPECT_TRUE(safefile::write(link, "x")) << "a link to nothing is not replaced";
    EXPECT_TRUE(QFileInfo(link).isSymLink());
}

// The old content stays, and nothing is left beside it.
void expectUntouched(const QString& folder, const QString& path, const QByteArray& old)
{
    EXPECT_EQ(bytesOf(path), old);
    // Scratch files carry .tmp in their names, so any such name means a write left one behind.
    EXPECT_EQ(namesIn(folder).filter(QStringLiteral(".tmp")), QStringList());
}

TEST(SafeFile, AFullDiskKeepsTheOldFile)
{
    SmallDisk disk(64);
    // The test is skipped, with the reason given, rather than failed when the small disk cannot be
    // mounted.
    if (!disk.mounted())
        GTEST_SKIP() << disk.whyNot().toStdString();
    const QString path = disk.path() + QStringLiteral("/book");
    const QByteArray old = "10古い本\r\n";
    ASSERT_FALSE(safefile::write(path, old));
    disk.fill();
    // A 16 KiB write cannot fit on the filled disk, so it must fail with the full-disk reason and
    // the target's path.
    const safefile::Outcome failed = safefile::write(path, QByteArray(16 * 1024, 'x'));
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->reason, QStringLiteral("ディスクの空き容量が足りません"));
    EXPECT_EQ(failed->path, path);
    expectUntouched(disk.path(), path, old);
    disk.unfill();
    // The same write succeeds once room is freed, so the refusal came from the lack of room alone.
    EXPECT_FALSE(safefile::write(path, QByteArray(16 * 1024, 'x')));
}

TEST(SafeFile, AFileSizeLimitKeepsTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("book"));
    const QByteArray old = "10古い本\r\n";
    ASSERT_FALSE(safefile::write(path, old));
    safefile::Outcome failed;
    {
        // The limit is scoped to this block, so the read-back checks below run without it.
        FileSizeLimit limit(1024);
        failed = safefile::write(path, QByteArray(4096, 'x'));
    }
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->reason, QStringLiteral("ファイルの大きさの上限を超えました"));
    expectUntouched(dir.path(), path, old);
}

TEST(SafeFile, AReadOnlyFileIsLeftAlone)
{
    const QByteArray old = "10古い本\r\n";
    SmallDisk disk(64);
    QTemporaryDir plain;
    QString folder;
    if (writesAnyFile()) {
        // Permissions do not hold root back; a read-only file system does.
        if (!disk.mounted())
            GTEST_SKIP() << disk.whyNot().toStdString();
        putBytes(disk.path() + QStringLiteral("/book"), old);
        ASSERT_TRUE(disk.makeReadOnly());
        folder = disk.path();
    } else {
        putBytes(plain.filePath(QStringLiteral("book")), old);
        // Only the owner's read bit is set. The folder stays writable, so a rename over the file
        // would still succeed; the write must refuse because of the file's own mode.
        QFile::setPermissions(plain.filePath(QStringLiteral("book")), QFile::ReadOwner);
        folder = plain.path();
    }
    const QString path = folder + QStringLiteral("/book");
    const safefile::Outcome failed = safefile::write(path, "20新しい本\r\n");
    ASSERT_TRUE(failed);
    EXPECT_FALSE(failed->reason.isEmpty());
    expectUntouched(folder, path, old);
}

TEST(SafeFile, ABatchReplacesNothingUnlessEveryFileIsWhole)
{
    QTemporaryDir dir;
    const QString settings = dir.filePath(QStringLiteral("settings.ini"));
    const QString book = dir.filePath(QStringLiteral("book"));
    putBytes(settings, "[a]\nx=1\n");
    QDir().mkpath(book); // a folder where the book should be
    {
        safefile::Batch batch;
        batch.write(settings, "[a]\nx=2\n");
        batch.write(book, "10本\r\n");
        // The folder in the book's place is already reported as the batch's problem before commit.
        // commit then names the book, and settings.ini keeps its old bytes.
        ASSERT_TRUE(batch.problem());
        const safefile::Outcome failed = batch.commit();
        ASSERT_TRUE(failed);
        EXPECT_EQ(failed->path, book);
    }
    EXPECT_EQ(bytesOf(settings), QByteArray("[a]\nx=1\n"));
    EXPECT_TRUE(QFileInfo(book).isDir());
    EXPECT_EQ(namesIn(dir.path()), (QStringList{QStringLiteral("book"), QStringLiteral("settings.ini")}));

    {
        // Destroying a batch that was never committed discards what it staged and leaves no
        // scratch file.
        safefile::Batch dropped;
        dropped.write(settings, "[a]\nx=3\n");
    }
    EXPECT_EQ(bytesOf(settings), QByteArray("[a]\nx=1\n")) << "a batch never committed changes nothing";
    EXPECT_EQ(namesIn(dir.path()).size(), 2);
}

TEST(SafeFile, ContentBeyondTheReadCapIsRefusedBeforeAnythingIsReplaced)
{
    QTemporaryDir dir;
    const QString book = dir.filePath(QStringLiteral("book"));
    const QString url = dir.filePath(QStringLiteral("url"));
    putBytes(book, "10本\r\n");
    putBytes(url, "HTTP://A.TEST/\r\n");
    // One byte over the cap: written, it could never be read back.
    const QByteArray tooLarge(int(safefile::kReadCap) + 1, 'x');

    const safefile::Outcome alone = safefile::write(book, tooLarge);
    ASSERT_TRUE(alone);
    EXPECT_EQ(alone->path, book);
    // The reason states the cap in MiB.
    EXPECT_TRUE(alone->reason.contains(QStringLiteral("16 MiB"))) << alone->reason.toStdString();
    safefile::Batch batch;
    batch.write(url, "HTTP://B.TEST/\r\n");
    batch.write(book, tooLarge);
    // In the batch the oversized book also keeps the url, staged first, from being replaced.
    EXPECT_TRUE(batch.commit());
    EXPECT_EQ(bytesOf(book), QByteArray("10本\r\n"));
    EXPECT_EQ(bytesOf(url), QByteArray("HTTP://A.TEST/\r\n"));
    EXPECT_EQ(namesIn(dir.path()), (QStringList{QStringLiteral("book"), QStringLiteral("url")}));

    // Exactly kReadCap bytes is the largest content accepted, and it reads back as Read.
    ASSERT_FALSE(safefile::write(book, tooLarge.left(int(safefile::kReadCap))));
    EXPECT_EQ(safefile::read(book).status, Status::Read) << "what is written at the cap reads back";
}

// A batch over two folders, as a save spans the settings folder and the data
// folder, killed after each of its steps in turn: its record is in place
// before the first rename and until the last, so that the next start finds
// either the record or every file new.
TEST(SafeFile, AJournaledBatchHoldsItsRecordInPlaceWhileAnyFileIsOld)
{
    struct File {
        QString path;
        QByteArray old, updated;
    };
    // The record is only compared byte for byte, so what it names need not match the files below.
    const QByteArray record = safefile::journal::encode({{QStringLiteral("book"), "10二\r\n"}});
    // The files staged, the journal staged, the journal in place, a rename
    // for each of the three files, the journal removed.
    constexpr int kSteps = 7;
    // killedAfter runs from 0 to kSteps; at kSteps the child is not killed and the commit
    // finishes.
    for (int killedAfter = 0; killedAfter <= kSteps; ++killedAfter) {
        QTemporaryDir config, data;
        const QString journal = data.filePath(QStringLiteral(".save-journal"));
        const std::vector<File> files = {
            {config.filePath(QStringLiteral("porun_atelier.ini")), "[a]\nBooks=3\n", "[a]\nBooks=5\n"},
            {data.filePath(QStringLiteral("book")), "10一\r\n", "10一\r\n10二\r\n30三\r\n"},
            {data.filePath(QStringLiteral("url")), "", "HTTP://A.TEST/\r\n"},
        };
        for (const File& f : files)
            putBytes(f.path, f.old);
        // The batch runs in a child that is killed after the given number of commit steps; the
        // lambda returns true when commit reports no failure.
        const ChildEnd end = killedAfterCommitStep(killedAfter, [&] {
            safefile::Batch batch;
            for (const File& f : files)
                batch.write(f.path, f.updated);
            batch.journalTo(journal, record);
            return !batch.commit();
        });
        ASSERT_EQ(end, killedAfter < kSteps ? ChildEnd::Killed : ChildEnd::Finished) << killedAfter;
        // Cleans both folders as a next start would: the killed child's scratch files go, while
        // the journal and the real files stay.
        for (const QString& folder : {config.path(), data.path()})
            safefile::removeLeftovers(folder);

        // The journal is in place from step 2 until step 6 removes it. For example, killedAfter 4
        // leaves the journal and clamp(4 - 2, 0, 3) = 2 files new, while killedAfter 6 leaves no
        // journal and all three files new.
        const bool journalInPlace = killedAfter >= 2 && killedAfter < kSteps - 1;
        EXPECT_EQ(bytesOf(journal), journalInPlace ? record : QByteArray()) << killedAfter;
        const int renamed = std::clamp(killedAfter - 2, 0, 3);
        for (size_t i = 0; i < files.size(); ++i)
            EXPECT_EQ(bytesOf(files[i].path), int(i) < renamed ? files[i].updated : files[i].old) << killedAfter << " " << i;
        EXPECT_EQ(namesIn(config.path()), QStringList{QStringLiteral("porun_atelier.ini")}) << killedAfter;
        QStringList expected{QStringLiteral("book"), QStringLiteral("url")};
        // The expected listing puts the journal's name first.
        if (journalInPlace)
            expected.prepend(QStringLiteral(".save-journal"));
        EXPECT_EQ(namesIn(data.path()), expected) << killedAfter;
    }
}

TEST(SafeFile, AJournalIsWholeOnlyAsItWasWritten)
{
    const QByteArray whole = safefile::journal::encode({{QStringLiteral("settings"), "Food_cnt=1\n"},
                                                        {QStringLiteral("book"), "10二\r\n"}});
    const auto entries = safefile::journal::decode(whole);
    ASSERT_TRUE(entries);
    ASSERT_EQ(entries->size(), 2u);
    EXPECT_EQ((*entries)[1].name, QStringLiteral("book"));
    EXPECT_EQ((*entries)[1].bytes, QByteArray("10二\r\n"));
    // A dropped last byte, one changed character, a changed batch count and empty input must each
    // be refused, so a journal that is torn or altered in any of these ways is never taken for a
    // whole one.
    for (const QByteArray& damaged : {whole.left(whole.size() - 1), QByteArray(whole).replace("10二", "10三"),
                                      QByteArray(whole).replace("batch 2", "batch 1"), QByteArray()})
        EXPECT_FALSE(safefile::journal::decode(damaged));
}

// The backup's copies: a file of their own, never a second name of the file
// copied, so that a change of either in place leaves the other whole.
TEST(SafeFile, ACopyIsAFileOfItsOwn)
{
    QTemporaryDir dir;
    const QString diary = dir.filePath(QStringLiteral("diary"));
    const QString kept = dir.filePath(QStringLiteral("diary-kept"));
    putBytes(diary, "2026/06/15\r\n本を読んだ\r\n");
    // A copy left as a hard link of the file (as one was once made) is made
    // again; so is one of other content. One of its own and equal stays.
    ASSERT_EQ(::link(QFile::encodeName(diary).constData(), QFile::encodeName(kept).constData()), 0);
    // First round: kept is a hard link of diary, so a copy is staged. Second: kept is a separate
    // file with equal content, so nothing is staged and empty() is true. Third: kept holds other
    // content and is staged again.
    for (const char* round : {"linked", "equal", "changed"}) {
        if (std::strcmp(round, "changed") == 0)
            putBytes(kept, "古い控え\r\n");
        safefile::Batch keep;
        keep.copy(diary, kept);
        EXPECT_EQ(keep.empty(), std::strcmp(round, "equal") == 0) << round;
        ASSERT_FALSE(keep.commit()) << round;
        struct stat source {}, copy {};
        ::stat(QFile::encodeName(diary).constData(), &source);
        ::stat(QFile::encodeName(kept).constData(), &copy);
        // A different inode and a single link show that kept is a file of its own.
        EXPECT_NE(copy.st_ino, source.st_ino) << round;
        EXPECT_EQ(copy.st_nlink, 1u) << round;
        EXPECT_EQ(bytesOf(kept), bytesOf(diary)) << round;
    }
    putBytes(diary, {}); // emptied in place, as `: > diary` does
    // kept still holds the earlier content, which it could not if it shared diary's inode.
    EXPECT_EQ(bytesOf(kept), QByteArray("2026/06/15\r\n本を読んだ\r\n"));
}

TEST(SafeFile, ACopyKeepsTheContentTheSourceHadWhenStaged)
{
    QTemporaryDir dir;
    const QString book = dir.filePath(QStringLiteral("book"));
    const QString kept = dir.filePath(QStringLiteral("book-kept"));
    putBytes(book, "10一冊目\r\n");
    safefile::Batch keep;
    // The copy takes the source's bytes at staging, so the later write of book does not reach
    // kept.
    keep.copy(book, kept);
    // A missing source creates nothing and does not fail the commit.
    keep.copy(dir.filePath(QStringLiteral("missing")), dir.filePath(QStringLiteral("missing-kept")));
    ASSERT_FALSE(safefile::write(book, "10二冊目\r\n"));
    ASSERT_FALSE(keep.commit());
    EXPECT_EQ(bytesOf(kept), QByteArray("10一冊目\r\n"));
    EXPECT_EQ(bytesOf(book), QByteArray("10二冊目\r\n"));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("missing-kept"))));
}

} // namespace

TEST(SafeFile, OnlyFilesOfWritersThatAreGoneAreLeftovers)
{
    QTemporaryDir folder;
    // The child exits at once and is reaped, giving the pid of a writer that has ended.
    const pid_t gone = fork();
    if (gone == 0)
        _exit(0);
    waitpid(gone, nullptr, 0);
    const QString target = folder.filePath(QStringLiteral("book"));
    const QString goneWriter = QString::number(gone);
    struct Case {
        QString name;
        bool leftover;
    };
    // Only the two cases marked true are leftovers. The others are this run's own name, a pid that
    // runs, or names without the leading dot, without a file name, with an empty or dotted token,
    // with a sign before the pid, or with a suffix after .tmp.
    const Case cases[] = {
        {QFileInfo(safefile::temporaryNameFor(target, QStringLiteral("a1"))).fileName(), false}, // this run's
        {QStringLiteral(".book.%1-a1.tmp").arg(goneWriter), true},
        {QStringLiteral(".st.ini.%1-x-y.tmp").arg(goneWriter), true},
        {QStringLiteral(".book.1-a1.tmp"), false}, // a running process
        {QStringLiteral("book.%1-a1.tmp").arg(goneWriter), false},
        {QStringLiteral(".%1-a1.tmp").arg(goneWriter), false},
        {QStringLiteral(".book.%1-.tmp").arg(goneWriter), false},
        {QStringLiteral(".book.%1-a.b.tmp").arg(goneWriter), false},
        {QStringLiteral(".book.+%1-a1.tmp").arg(goneWriter), false},
        {QStringLiteral(".book.%1-a1.tmp.old").arg(goneWriter), false},
    };
    for (const Case& c : cases) {
        QFile file(folder.filePath(c.name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << c.name.toStdString();
    }
    safefile::removeLeftovers(folder.path());
    for (const Case& c : cases)
        EXPECT_NE(QFileInfo::exists(folder.filePath(c.name)), c.leftover) << c.name.toStdString();
}
