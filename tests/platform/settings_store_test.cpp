/*
 * Tests SettingsStore, which reads one named section of the shared settings file in the folder
 * that SettingsFolder sets and writes that section back through safefile on flush. flush returns
 * an empty Outcome on success and leaves every other section as it was. On a size limit, a full
 * disk, the read cap, a read-only file, or a special or unparsable file, flush fails, the file
 * keeps its old bytes, and stored() keeps what last reached the disk. Reading needs no free room,
 * not even in the runtime folder.
 */
#include "platform/settings_store.h"

#include "support/environment.h"
#include "support/file_traps.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using Status = safefile::ReadResult::Status;

// Each test gets a fresh temporary folder, set as the settings folder for the stores built while
// the fixture lives.
class SettingsStoreTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // Declared after dir so that dir already exists when folder is built from its path.
    SettingsFolder folder{dir.path()};
};

TEST_F(SettingsStoreTest, FlushWritesOneSectionAndKeepsTheOthers)
{
    // A value full of characters that carry meaning in INI files, plus a trailing space, must come
    // back unchanged.
    const QString awkward = QStringLiteral("ゆう@=,\"x;\\ y ");
    {
        SettingsStore mine(QStringLiteral("_home_a"));
        // Two sections share one file, and each flush must write only its own section.
        SettingsStore theirs(QStringLiteral("_home_b"));
        mine.save(QStringLiteral("User_nm"), awkward);
        mine.save(QStringLiteral("Food_cnt"), QStringLiteral("12"));
        theirs.save(QStringLiteral("Food_cnt"), QStringLiteral("34"));
        ASSERT_FALSE(mine.flush());
        ASSERT_FALSE(theirs.flush());
    }
    SettingsStore mine(QStringLiteral("_home_a"));
    EXPECT_EQ(mine.readStatus(), Status::Read);
    EXPECT_EQ(mine.get(QStringLiteral("User_nm"), {}), awkward);
    EXPECT_EQ(mine.get(QStringLiteral("Food_cnt"), {}), QStringLiteral("12"));
    EXPECT_EQ(mine.get(QStringLiteral("Missing"), QStringLiteral("fallback")), QStringLiteral("fallback"));
    EXPECT_EQ(mine.stored(), mine.values());

    // Dropping the section removes it on flush, while the other section and the single file
    // remain.
    mine.deleteSection();
    ASSERT_FALSE(mine.flush());
    EXPECT_TRUE(SettingsStore(QStringLiteral("_home_a")).values().isEmpty());
    EXPECT_EQ(SettingsStore(QStringLiteral("_home_b")).get(QStringLiteral("Food_cnt"), {}), QStringLiteral("34"));
    EXPECT_EQ(namesIn(dir.path()), QStringList{QStringLiteral("porun_atelier.ini")});
}

TEST_F(SettingsStoreTest, QuickSuccessiveWritesOfTheSameSizeAreReadBack)
{
    // Each write replaces the file within the same tick of the file
    // system's clock, with a value of the same length.
    for (int round = 0; round < 20; ++round) {
        SettingsStore store(QStringLiteral("_home_a"));
        // Round n expects 10 + n: the first round gets the fallback 10, and each round stores one
        // more. All values from 10 to 30 have two digits, so every write has the same size.
        EXPECT_EQ(store.get(QStringLiteral("Food_cnt"), QStringLiteral("10")), QString::number(10 + round)) << round;
        store.save(QStringLiteral("Food_cnt"), QString::number(11 + round));
        ASSERT_FALSE(store.flush());
    }
}

TEST_F(SettingsStoreTest, SpecialFilesInPlaceOfTheStoreAreNeitherReadNorReplaced)
{
    const std::pair<const char*, std::function<void(const QString&)>> specials[] = {
        {"named pipe", [](const QString& p) { ::mkfifo(QFile::encodeName(p).constData(), 0644); }},
        {"link to /dev/zero", [](const QString& p) { QFile::link(QStringLiteral("/dev/zero"), p); }},
        {"folder", [](const QString& p) { QDir().mkpath(p); }},
    };
    for (const auto& [what, make] : specials) {
        // Clears whatever the last round made: remove handles a file or a link, and
        // removeRecursively handles a folder.
        QFile::remove(folder.file());
        QDir(folder.file()).removeRecursively();
        make(folder.file());
        const QFileInfo before(folder.file());
        SettingsStore store(QStringLiteral("_home_a"));
        EXPECT_EQ(store.readStatus(), Status::NotRegular) << what;
        EXPECT_EQ(store.readProblem().path, folder.file()) << what;
        EXPECT_TRUE(store.values().isEmpty()) << what;
        store.save(QStringLiteral("Food_cnt"), QStringLiteral("12"));
        // With the read refused, flush must refuse too rather than replace the special path.
        EXPECT_TRUE(store.flush()) << what;
        const QFileInfo after(folder.file());
        EXPECT_EQ(after.isSymLink(), before.isSymLink()) << what;
        EXPECT_EQ(after.isDir(), before.isDir()) << what;
        EXPECT_EQ(after.isFile(), before.isFile()) << what;
    }
}

TEST_F(SettingsStoreTest, AFileSizeLimitKeepsTheStoredFile)
{
    SettingsStore store(QStringLiteral("_home_a"));
    store.save(QStringLiteral("Food_cnt"), QStringLiteral("12"));
    ASSERT_FALSE(store.flush());
    const QByteArray old = bytesOf(folder.file());
    // 3000 characters take at least 3000 bytes in any encoding, past the 2048 limit.
    store.save(QStringLiteral("Last_book"), QString(3000, u'本'));
    safefile::Outcome failed;
    {
        FileSizeLimit limit(2048);
        failed = store.flush();
    }
    ASSERT_TRUE(failed);
    EXPECT_FALSE(failed->reason.isEmpty());
    EXPECT_EQ(bytesOf(folder.file()), old);
    EXPECT_EQ(store.stored().value(QStringLiteral("Last_book")), QString()) << "what reached the disk";
    // The unsaved value is still pending, so a plain flush writes it once the limit is gone.
    ASSERT_FALSE(store.flush()) << "written once the limit is gone";
    EXPECT_EQ(SettingsStore(QStringLiteral("_home_a")).get(QStringLiteral("Last_book"), {}).size(), 3000);
}

TEST_F(SettingsStoreTest, ASectionTooLargeToBeReadBackIsNotWritten)
{
    SettingsStore store(QStringLiteral("_home_a"));
    store.save(QStringLiteral("Food_cnt"), QStringLiteral("12"));
    ASSERT_FALSE(store.flush());
    const QByteArray old = bytesOf(folder.file());
    // kReadCap characters take at least kReadCap bytes, so the file could not be read back; flush
    // must refuse before replacing it.
    store.save(QStringLiteral("Diary_line0"), QString(int(safefile::kReadCap), u'a'));
    const safefile::Outcome failed = store.flush();
    ASSERT_TRUE(failed);
    EXPECT_TRUE(failed->reason.contains(QStringLiteral("16 MiB"))) << failed->reason.toStdString();
    EXPECT_EQ(bytesOf(folder.file()), old);
    EXPECT_EQ(SettingsStore(QStringLiteral("_home_a")).get(QStringLiteral("Food_cnt"), {}), QStringLiteral("12"));
}

TEST(SettingsStoreOnASmallDisk, AFullDiskKeepsTheStoredFile)
{
    SmallDisk disk(128);
    if (!disk.mounted())
        GTEST_SKIP() << disk.whyNot().toStdString();
    SettingsFolder folder(disk.path());
    SettingsStore store(QStringLiteral("_home_a"));
    store.save(QStringLiteral("Food_cnt"), QStringLiteral("12"));
    ASSERT_FALSE(store.flush());
    const QByteArray old = bytesOf(folder.file());
    disk.fill();
    store.save(QStringLiteral("Last_book"), QString(3000, u'本'));
    const safefile::Outcome failed = store.flush();
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->path, folder.file());
    EXPECT_EQ(failed->reason, QStringLiteral("ディスクの空き容量が足りません"));
    EXPECT_EQ(bytesOf(folder.file()), old);
    // The failed flush leaves no scratch file on the disk.
    EXPECT_EQ(namesIn(disk.path()).filter(QStringLiteral(".tmp")), QStringList());
    disk.unfill();
    // After unfill the pending value is written.
    EXPECT_FALSE(store.flush());
}

// Reading needs no room on any disk: not in the runtime folder either, where
// the scratch files of the writes go.
TEST(SettingsStoreOnASmallDisk, AFullRuntimeFolderKeepsNoSettingsFromBeingRead)
{
    SmallDisk runtime(64);
    if (!runtime.mounted())
        GTEST_SKIP() << runtime.whyNot().toStdString();
    QTemporaryDir dir;
    SettingsFolder folder(dir.path());
    {
        SettingsStore store(QStringLiteral("_home_a"));
        store.save(QStringLiteral("Food_cnt"), QStringLiteral("12"));
        ASSERT_FALSE(store.flush());
    }
    runtime.fill();
    // XDG_RUNTIME_DIR points at the full disk while this lives, covering the read below.
    const Environment full("XDG_RUNTIME_DIR", runtime.path());
    const SettingsStore store(QStringLiteral("_home_a"));
    EXPECT_EQ(store.readStatus(), Status::Read) << store.readProblem().reason.toStdString();
    EXPECT_EQ(store.get(QStringLiteral("Food_cnt"), {}), QStringLiteral("12"));
}

// A file that is there but cannot be read holds the other sections: no
// write of one section may replace it.
TEST_F(SettingsStoreTest, AFileThatCannotBeParsedIsNotReplaced)
{
    // The unclosed header and the control bytes make the file unparsable even though the _home_b
    // section is intact, so replacing the file would lose that section.
    const QByteArray damaged = "[_home_b]\nFood_cnt=34\n[_home_a\n\x01\x02 no key here\n";
    putBytes(folder.file(), damaged);
    SettingsStore store(QStringLiteral("_home_a"));
    EXPECT_EQ(store.readStatus(), Status::Unreadable);
    store.save(QStringLiteral("Food_cnt"), QStringLiteral("12"));
    const safefile::Outcome failed = store.flush();
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->path, folder.file());
    EXPECT_EQ(bytesOf(folder.file()), damaged);
}

TEST_F(SettingsStoreTest, AReadOnlyFileIsLeftAlone)
{
    SmallDisk disk(64);
    // Held until the end so that the stores below use the read-only disk as their folder.
    std::unique_ptr<SettingsFolder> onDisk;
    QString file = folder.file();
    {
        SettingsStore store(QStringLiteral("_home_a"));
        store.save(QStringLiteral("Food_cnt"), QStringLiteral("12"));
        ASSERT_FALSE(store.flush());
    }
    if (writesAnyFile()) {
        // Permissions do not hold root back; a read-only file system does.
        if (!disk.mounted())
            GTEST_SKIP() << disk.whyNot().toStdString();
        QFile::copy(file, disk.path() + QStringLiteral("/porun_atelier.ini"));
        ASSERT_TRUE(disk.makeReadOnly());
        onDisk = std::make_unique<SettingsFolder>(disk.path());
        file = onDisk->file();
    } else {
        QFile::setPermissions(file, QFile::ReadOwner);
    }
    const QByteArray old = bytesOf(file);
    // Built after onDisk, this store uses the read-only disk in the first branch, as the path
    // checked below shows.
    SettingsStore store(QStringLiteral("_home_a"));
    EXPECT_EQ(store.get(QStringLiteral("Food_cnt"), {}), QStringLiteral("12"));
    store.save(QStringLiteral("Food_cnt"), QStringLiteral("13"));
    const safefile::Outcome failed = store.flush();
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->path, file);
    EXPECT_EQ(bytesOf(file), old);
}

} // namespace
