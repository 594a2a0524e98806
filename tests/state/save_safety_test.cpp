/*
 * These tests check that SaveGameState replaces the files of a save all together or not at all. A
 * full disk, a file size limit, a folder or read-only file in the way, or a backup that cannot be
 * kept each make the save fail. The returned SaveOutcome's notSaved then names the path and a
 * reason, and the old book and settings bytes stay as they were. LoadGameState is checked to name
 * special data files in its returned notes and leave them as they are. The Backup fixture saves
 * twice, so the backup folder holds the first save; its tests check that a start restores a lost
 * part with one message and that the reset removes the backup.
 */
#include "state/persistence.h"

#include "platform/picture.h"
#include "platform/text_file.h"
#include "state/settings_fields.h"
#include "support/atelier_fixture.h"
#include "support/file_traps.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Names in the folder that contain ".tmp" anywhere, since filter matches substrings; an empty
// result means a save left no temporary files behind.
QStringList leftovers(const QString& folder) { return namesIn(folder).filter(QStringLiteral(".tmp")); }

// A shelf of `count` books with long titles.
void fillShelf(GameState& g, int count, const QString& title)
{
    // Slots are filled from 1 to count, so slot 0 is never touched. The first field cycles: i = 1
    // gives 2, i = 5 gives 6, i = 6 gives 1. For example, fillShelf(g, 1, "一冊目") sets Shelf[1] to
    // {2, 0, "一冊目1"}, which the book file stores as "20一冊目1".
    g.ShelfCount = count;
    for (int i = 1; i <= count; ++i)
        g.Shelf[size_t(i)] = {1 + i % 6, 0, title + QString::number(i)};
}

QString storedValue(const Atelier& a, const QString& key)
{
    // Reads the settings file on disk directly, not the atelier's settings object, so the value
    // shows what a save actually wrote.
    const QSettings file(a.core.settings.location(), QSettings::IniFormat);
    return file.value(a.core.settings.section() + u'/' + key).toString();
}

TEST(SaveSafety, AFullDiskKeepsTheLastSaveWhole)
{
    // When the small file system cannot be mounted, the test is skipped and its reason is
    // reported.
    SmallDisk disk(2048);
    if (!disk.mounted())
        GTEST_SKIP() << disk.whyNot().toStdString();
    const QString config = disk.path() + QStringLiteral("/config");
    QDir().mkpath(config);
    SettingsFolder settings(config);
    // The program folder is placed on the small disk, so the data files and the config folder
    // share the space that fill() uses up.
    AtelierHarness h(AtelierHarness::defaultStart(), 1, disk.path() + QStringLiteral("/program"));
    Atelier& a = h.create();
    LoadGameState(a.core);
    a.core.g.Food_cnt = 11;
    // This first whole save is the baseline whose bytes the failed save must leave untouched.
    ASSERT_FALSE(SaveGameState(a.core, 0).notSaved);
    const QString book = h.dataFile(QStringLiteral("book"));
    const QByteArray oldBook = bytesOf(book), oldSettings = bytesOf(settings.file());

    disk.fill();
    a.core.g.Food_cnt = 22;
    // Two hundred long titles make the new book need more room than the filled disk has left.
    fillShelf(a.core.g, 200, QStringLiteral("とても長い題名の本"));
    const SaveOutcome full = SaveGameState(a.core, 0);
    ASSERT_TRUE(full.notSaved);
    // The reason is compared word for word, so changing the message text breaks this check.
    EXPECT_EQ(full.notSaved->reason, QStringLiteral("ディスクの空き容量が足りません"));
    EXPECT_EQ(bytesOf(book), oldBook);
    EXPECT_EQ(bytesOf(settings.file()), oldSettings);
    // Both the data folder and the config folder must be free of temporary files after the
    // failure.
    EXPECT_EQ(leftovers(h.appDir() + QStringLiteral("/dat")), QStringList());
    EXPECT_EQ(leftovers(config), QStringList());

    // A keyword file lost meanwhile is not created empty (its blocks, freed,
    // are filled too).
    QFile::remove(h.dataFile(QStringLiteral("keyword")));
    disk.fill();
    // A new atelier loads after the keyword file was removed on a full disk. Its notes must name
    // the missing file, and Food_cnt must be 11, the value from the last whole save.
    const QStringList notes = LoadGameState(h.create().core);
    EXPECT_FALSE(QFileInfo::exists(h.dataFile(QStringLiteral("keyword"))));
    EXPECT_TRUE(notes.join(u'\n').contains(h.dataFile(QStringLiteral("keyword")))) << notes.join(u'\n').toStdString();
    EXPECT_EQ(h.a().core.g.Food_cnt, 11);

    // Once there is room again, saving the loaded atelier succeeds and a fresh load sees 22, so
    // the failed save left nothing that blocks later saves.
    disk.unfill();
    Atelier& later = h.a();
    later.core.g.Food_cnt = 22;
    ASSERT_FALSE(SaveGameState(later.core, 0).notSaved);
    Atelier& again = h.create();
    LoadGameState(again.core);
    EXPECT_EQ(again.core.g.Food_cnt, 22);
}

TEST(SaveSafety, WhenOneFileFailsNothingOfTheSaveReplacesItsFile)
{
    // A settings file of this atelier alone stays far below the limit.
    QTemporaryDir config;
    SettingsFolder settings(config.path());
    AtelierHarness h;
    Atelier& a = h.create();
    LoadGameState(a.core);
    a.core.g.Food_cnt = 11;
    ASSERT_FALSE(SaveGameState(a.core, 0).notSaved);
    const QString book = h.dataFile(QStringLiteral("book"));
    const QByteArray oldBook = bytesOf(book), oldSettings = bytesOf(a.core.settings.location());

    // The settings would fit under the limit; the book does not.
    a.core.g.Food_cnt = 22;
    // Three hundred titles, each three times the long text, make the book too large for the limit
    // below, while the settings stay small.
    fillShelf(a.core.g, 300, QStringLiteral("とても長い題名の本、その続きの巻").repeated(3));
    SaveOutcome limited;
    {
        // The limit is 16 * 1024 = 16384 bytes. The block ends it before the checks read the files
        // back.
        FileSizeLimit limit(16 * 1024);
        limited = SaveGameState(a.core, 0);
    }
    ASSERT_TRUE(limited.notSaved);
    // The book is reported because it is the file that broke the limit.
    EXPECT_EQ(limited.notSaved->path, book);
    EXPECT_EQ(limited.notSaved->reason, QStringLiteral("ファイルの大きさの上限を超えました"));
    EXPECT_EQ(bytesOf(book), oldBook);
    EXPECT_EQ(bytesOf(a.core.settings.location()), oldSettings);
    // On disk the settings still say 11, not 22, even though they alone would have fit: one
    // failing file stops the whole save.
    EXPECT_EQ(storedValue(a, QStringLiteral("Food_cnt")), QStringLiteral("11"));
}

TEST(SaveSafety, AFileThatCannotBeWrittenFailsTheSaveWithItsPlace)
{
    struct Case {
        const char* what;
        std::function<QString(AtelierHarness&, Atelier&)> block; // returns the place blocked
        bool needsPermissions;                                   // root is not held back by them
    };
    const Case cases[] = {
        {"book is a folder",
         [](AtelierHarness& h, Atelier&) {
             const QString book = h.dataFile(QStringLiteral("book"));
             QFile::remove(book);
             QDir().mkpath(book);
             return book;
         },
         false},
        {"settings file is a folder",
         [](AtelierHarness&, Atelier& a) {
             QFile::remove(a.core.settings.location());
             QDir().mkpath(a.core.settings.location());
             return a.core.settings.location();
         },
         false},
        {"settings file is read-only",
         [](AtelierHarness&, Atelier& a) {
             QFile::setPermissions(a.core.settings.location(), QFile::ReadOwner);
             return a.core.settings.location();
         },
         true},
    };
    for (const Case& c : cases) {
        // Cases that rely on permissions are skipped when this process can write any file.
        if (c.needsPermissions && writesAnyFile())
            continue; // the read-only file system case is in the settings store's tests
        QTemporaryDir config;
        SettingsFolder folder(config.path());
        AtelierHarness h;
        Atelier& a = h.create();
        LoadGameState(a.core);
        ASSERT_FALSE(SaveGameState(a.core, 0).notSaved) << c.what;
        // The path is blocked only after the baseline save, so the files it replaces already
        // exist.
        const QString blocked = c.block(h, a);
        const QString book = h.dataFile(QStringLiteral("book"));
        const QByteArray oldBook = bytesOf(book), oldSettings = bytesOf(a.core.settings.location());
        a.core.g.Food_cnt = 33;
        const SaveOutcome outcome = SaveGameState(a.core, 0);
        ASSERT_TRUE(outcome.notSaved) << c.what;
        // The outcome must name the very path the case blocked, not merely some path of the save.
        EXPECT_EQ(outcome.notSaved->path, blocked) << c.what;
        EXPECT_FALSE(outcome.notSaved->reason.isEmpty()) << c.what;
        EXPECT_EQ(bytesOf(book), oldBook) << c.what;
        EXPECT_EQ(bytesOf(a.core.settings.location()), oldSettings) << c.what;
        // Owner read and write are given back to the settings path after every case, whichever
        // case blocked it.
        QFile::setPermissions(a.core.settings.location(), QFile::ReadOwner | QFile::WriteOwner);
    }
}

TEST(SaveSafety, SpecialDataFilesAreNamedAndNeitherReadNorReplaced)
{
    AtelierHarness h;
    {
        Atelier& a = h.create();
        // A count of 2 for the first feed is stored and flushed, so the next load expects the rdf1
        // file.
        a.core.settings.save(QStringLiteral("RDF_cnt1"), QStringLiteral("2"));
        a.core.settings.flush();
    }
    const QString book = h.dataFile(QStringLiteral("book")), keyword = h.dataFile(QStringLiteral("keyword"));
    const QString url = h.dataFile(QStringLiteral("url")), rdf = h.dataFile(QStringLiteral("rdf1"));
    // A FIFO stands in place of the book; opening it for reading would wait for a writer.
    ASSERT_EQ(::mkfifo(QFile::encodeName(book).constData(), 0644), 0);
    // The keyword file links to /dev/zero, which never ends when read.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), keyword));
    ASSERT_TRUE(QDir().mkpath(url));
    QFile big(rdf);
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    // The rdf file is made 32 * 1024 * 1024 = 33554432 bytes long.
    big.resize(32 * 1024 * 1024);
    big.close();

    Atelier& a = h.create();
    const QString notes = LoadGameState(a.core).join(u'\n');
    for (const QString& named : {book, keyword, url, rdf})
        EXPECT_TRUE(notes.contains(named)) << named.toStdString() << " in " << notes.toStdString();
    // Because none of the special files was read, the atelier keeps its defaults: three books, the
    // default keywords, and a feed count of 0 despite the stored 2.
    EXPECT_EQ(a.core.g.ShelfCount, 3) << "the books of a new atelier meanwhile";
    EXPECT_TRUE(a.core.g.Keywords[8].startsWith(QStringLiteral("射殺,")));
    EXPECT_EQ(a.core.g.Feeds[1].RDF_cnt, 0);

    // The save must fail and name the book, and afterwards every special file must still be of its
    // kind.
    const SaveOutcome outcome = SaveGameState(a.core, 0);
    ASSERT_TRUE(outcome.notSaved);
    EXPECT_EQ(outcome.notSaved->path, book);
    struct stat st {};
    // lstat examines the path itself without following a link, so this proves the FIFO was not
    // replaced.
    ASSERT_EQ(::lstat(QFile::encodeName(book).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_TRUE(QFileInfo(keyword).isSymLink());
    EXPECT_TRUE(QFileInfo(url).isDir());
}

TEST(SaveSafety, ALinkedBookIsWrittenThroughTheLink)
{
    AtelierHarness h;
    QTemporaryDir elsewhere;
    const QString target = elsewhere.filePath(QStringLiteral("my-shelf"));
    const QString book = h.dataFile(QStringLiteral("book"));
    // The target holds one line. The load takes its first field as 1, its second as 0 and the rest
    // as the title; setting read to 1 makes the saved line "11リンク先の本".
    textfile::writeLines(target, {QStringLiteral("10リンク先の本")});
    ASSERT_TRUE(QFile::link(target, book));
    Atelier& a = h.create();
    LoadGameState(a.core);
    EXPECT_EQ(a.core.g.Shelf[1].title, QStringLiteral("リンク先の本"));
    a.core.g.Shelf[1].read = 1;
    ASSERT_FALSE(SaveGameState(a.core, 0).notSaved);
    // The book must stay a link, and the save must go to the target it points at.
    EXPECT_TRUE(QFileInfo(book).isSymLink());
    EXPECT_EQ(textfile::readLines(target), QStringList{QStringLiteral("11リンク先の本")});
    // The target's folder must hold only the target, with no temporary or backup file written
    // beside it.
    EXPECT_EQ(namesIn(elsewhere.path()), QStringList{QStringLiteral("my-shelf")});
}

class Backup : public ::testing::Test {
public:
    // Two saves: Food_cnt 11 with one book, then Food_cnt 22 with two. A
    // diary and a framed picture are on disk by then.
    void saveTwice()
    {
        putBytes(h.dataFile(QStringLiteral("diary")), textfile::encode(QStringLiteral("2026/06/15\r\n本を読んだ\r\n")));
        // A 4 x 3 bitmap is saved at the framed picture path, so the backup can be checked to
        // cover a file outside the data folder.
        ASSERT_TRUE(picture::saveBitmap(picture::surface(4, 3, 0xFF336699), framed()));
        Atelier& a = h.create();
        LoadGameState(a.core);
        a.core.g.Food_cnt = 11;
        fillShelf(a.core.g, 1, QStringLiteral("一冊目"));
        ASSERT_FALSE(SaveGameState(a.core, 0).notSaved);
        a.core.g.Food_cnt = 22;
        fillShelf(a.core.g, 2, QStringLiteral("二冊目"));
        ASSERT_FALSE(SaveGameState(a.core, 0).notSaved);
        // After the second save, the backup holds the first: one book and Food_cnt 11.
        h.drop();
    }
    // Path of the copy of a data file inside the backup folder.
    QString kept(const QString& name) const { return h.dataFile(QStringLiteral("backup/") + name); }
    QString framed() const { return h.appDir() + QStringLiteral("/pic.bmp"); }

    // Members are built in the order they are declared, so config exists before folder is given
    // its path.
    QTemporaryDir config;
    SettingsFolder folder{config.path()};
    AtelierHarness h;
};

TEST_F(Backup, EachSaveKeepsThePreviousOne)
{
    saveTwice();
    EXPECT_EQ(textfile::readLines(h.dataFile(QStringLiteral("book"))).size(), 2);
    // The backup book holds only the first save's line, "20一冊目1".
    EXPECT_EQ(textfile::readLines(kept(QStringLiteral("book"))), QStringList{QStringLiteral("20一冊目1")});
    const QSettings keptSettings(kept(QStringLiteral("settings")), QSettings::IniFormat);
    EXPECT_EQ(keptSettings.value(QStringLiteral("Food_cnt")).toString(), QStringLiteral("11"));
    // The kept keyword file has 10 lines, the same count the restore tests expect after a start.
    EXPECT_EQ(textfile::readLines(kept(QStringLiteral("keyword"))).size(), 10);
    EXPECT_EQ(leftovers(h.dataFile(QStringLiteral("backup"))), QStringList());
}

TEST_F(Backup, ALostPartComesBackAtTheStartAndTheUserIsToldOnce)
{
    struct Case {
        const char* what;
        std::function<QString(Backup&)> lose; // returns the place lost
        int food;                              // Food_cnt after the start
        int books;                             // ShelfCount after the start
    };
    const auto removed = [](const QString& path) {
        QFile::remove(path);
        return path;
    };
    // Each case expects the values of whichever part came back from the backup. A lost book gives
    // Food_cnt 22 from the intact settings but 1 book from the backup. Lost settings give Food_cnt
    // 11 from the backup but 2 books from the intact book.
    const Case cases[] = {
        {"book emptied", [](Backup& t) { putBytes(t.h.dataFile(QStringLiteral("book")), {}); return t.h.dataFile(QStringLiteral("book")); }, 22, 1},
        {"book deleted", [](Backup& t) { QFile::remove(t.h.dataFile(QStringLiteral("book"))); return t.h.dataFile(QStringLiteral("book")); }, 22, 1},
        {"settings deleted", [](Backup& t) { QFile::remove(t.folder.file()); return t.folder.file(); }, 11, 2},
        {"keyword deleted", [](Backup& t) { QFile::remove(t.h.dataFile(QStringLiteral("keyword"))); return t.h.dataFile(QStringLiteral("keyword")); }, 22, 2},
        {"diary deleted", [&](Backup& t) { return removed(t.h.dataFile(QStringLiteral("diary"))); }, 22, 2},
        {"framed picture deleted", [&](Backup& t) { return removed(t.framed()); }, 22, 2},
    };
    for (const Case& c : cases) {
        // The backup is cleared before each case, so saveTwice leaves exactly the first save in
        // it.
        QDir(h.appDir() + QStringLiteral("/dat/backup")).removeRecursively();
        saveTwice();
        // Messages are cleared so that the one message counted below can only come from this
        // start.
        h.vp().desktop.messages.clear();
        const QByteArray diary = bytesOf(h.dataFile(QStringLiteral("diary"))), picture = bytesOf(framed());
        const QString lost = c.lose(*this);
        ASSERT_TRUE(h.start()) << c.what;
        const auto& messages = h.vp().desktop.messages;
        ASSERT_EQ(messages.size(), 1u) << c.what;
        // The message shows the lost path with native separators.
        EXPECT_TRUE(messages[0].text.contains(QDir::toNativeSeparators(lost))) << c.what << ": " << messages[0].text.toStdString();
        EXPECT_TRUE(messages[0].text.contains(QStringLiteral("ひとつ前の保存から戻しました"))) << c.what;
        EXPECT_EQ(h.a().core.g.Food_cnt, c.food) << c.what;
        EXPECT_EQ(h.a().core.g.ShelfCount, c.books) << c.what;
        EXPECT_EQ(textfile::readLines(h.dataFile(QStringLiteral("keyword"))).size(), 10) << c.what;
        // The diary and the picture must come back byte for byte when lost and stay unchanged when
        // not.
        EXPECT_EQ(bytesOf(h.dataFile(QStringLiteral("diary"))), diary) << c.what;
        EXPECT_EQ(bytesOf(framed()), picture) << c.what;
        h.drop();
        // A second start must add no message, since the restore happened once.
        ASSERT_TRUE(h.start()) << c.what;
        EXPECT_EQ(messages.size(), 1u) << c.what << ": told once";
        h.drop();
    }
}

// A file changed in place (emptied, as `: > diary` does, or by an editor
// that writes into the file) leaves its backup as it was, and the start
// brings it back.
TEST_F(Backup, AFileChangedInPlaceLeavesItsCopy)
{
    saveTwice();
    const QString diary = h.dataFile(QStringLiteral("diary"));
    const QByteArray written = bytesOf(diary);
    ASSERT_FALSE(written.isEmpty());
    {
        QFile inPlace(diary);
        // Opening with Truncate empties the diary where it is instead of replacing the file.
        ASSERT_TRUE(inPlace.open(QIODevice::WriteOnly | QIODevice::Truncate));
    }
    // The backup copy must still hold the written bytes, even though the diary itself was emptied.
    EXPECT_EQ(bytesOf(kept(QStringLiteral("diary"))), written);
    ASSERT_TRUE(h.start());
    // A start puts the written bytes back into the emptied diary.
    EXPECT_EQ(bytesOf(diary), written);
}

// A save whose backup cannot be made is not made: nothing is replaced, and
// the user is told where the backup could not be kept.
TEST_F(Backup, ASaveWithoutItsBackupIsRefusedWhole)
{
    const struct {
        const char* what;
        QString blocked; // the place the user is told of
        std::function<void()> block;
    } cases[] = {
        {"a file in place of the backup folder", h.dataFile(QStringLiteral("backup")),
         [this] {
             QDir(h.dataFile(QStringLiteral("backup"))).removeRecursively();
             putBytes(h.dataFile(QStringLiteral("backup")), "not a folder");
         }},
        {"a folder in place of a copy", kept(QStringLiteral("book")),
         [this] {
             QFile::remove(kept(QStringLiteral("book")));
             QDir().mkpath(kept(QStringLiteral("book")) + QStringLiteral("/inside"));
         }},
    };
    for (const auto& c : cases) {
        // A backup path may be left as a file or as a folder by an earlier case, so both forms are
        // removed.
        QFile::remove(h.dataFile(QStringLiteral("backup")));
        QDir(h.dataFile(QStringLiteral("backup"))).removeRecursively();
        saveTwice();
        c.block();
        // These bytes must survive the refused save unchanged.
        const QByteArray oldBook = bytesOf(h.dataFile(QStringLiteral("book"))), oldSettings = bytesOf(folder.file());
        Atelier& a = h.create();
        LoadGameState(a.core);
        a.core.g.Food_cnt = 33;
        fillShelf(a.core.g, 3, QStringLiteral("三冊目"));
        const SaveOutcome outcome = SaveGameState(a.core, 0);
        ASSERT_TRUE(outcome.notSaved) << c.what;
        EXPECT_EQ(outcome.notSaved->path, c.blocked) << c.what;
        // Only the start of the reason is fixed; the rest may carry detail.
        EXPECT_TRUE(outcome.notSaved->reason.startsWith(QStringLiteral("ひとつ前の保存を控えとして残せません")))
            << c.what << ": " << outcome.notSaved->reason.toStdString();
        EXPECT_EQ(bytesOf(h.dataFile(QStringLiteral("book"))), oldBook) << c.what;
        EXPECT_EQ(bytesOf(folder.file()), oldSettings) << c.what;
        h.drop();
        // The blocked backup is removed so that it does not carry over into the next case.
        QFile::remove(h.dataFile(QStringLiteral("backup")));
        QDir(h.dataFile(QStringLiteral("backup"))).removeRecursively();
    }
}

TEST_F(Backup, AWholeSaveIsNotTouchedAndTheResetRemovesTheBackup)
{
    saveTwice();
    const QByteArray book = bytesOf(h.dataFile(QStringLiteral("book")));
    ASSERT_TRUE(h.start());
    // A start with every part whole shows no message and leaves the book unchanged.
    EXPECT_TRUE(h.vp().desktop.messages.empty());
    EXPECT_EQ(h.a().core.g.Food_cnt, 22);
    EXPECT_EQ(bytesOf(h.dataFile(QStringLiteral("book"))), book);

    // After the reset the harness has ended and the backup folder is gone.
    cmd_Init_Click(h.a().core);
    EXPECT_TRUE(h.ended());
    EXPECT_FALSE(QFileInfo::exists(h.dataFile(QStringLiteral("backup"))));
    h.drop();
    ASSERT_TRUE(h.start());
    // With no backup left to restore from, the start gives a new atelier's values: Food_cnt 10 and
    // three books.
    EXPECT_EQ(h.a().core.g.Food_cnt, 10) << "a new atelier, nothing restored";
    EXPECT_EQ(h.a().core.g.ShelfCount, 3);
}

} // namespace
