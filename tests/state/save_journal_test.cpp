/*
 * Checks how start-up handles a save journal left in the data folder. The fixture saves an atelier
 * once, drops it and keeps the book file's bytes. Each test then puts a journal, or a folder or
 * pipe, at .save-journal, restarts through toldAtStart, and compares the settings, data files and
 * what the user was told. A journal naming only the atelier's own section and data files is
 * applied and removed. Foreign names, damage or a non-regular file are reported once, and the
 * saved state is left unchanged.
 */
#include "state/save_journal.h"

#include "platform/batch_journal.h"
#include "platform/text_file.h"
#include "state/persistence.h"
#include "support/atelier_fixture.h"
#include "support/file_traps.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using safefile::journal::Entry;

// An atelier saved once (Food_cnt 11, the books of a new atelier), into whose
// data folder a journal is then put as a kill, a damaged disk or someone
// else's hand would leave it.
class SaveJournal : public ::testing::Test {
protected:
    SaveJournal()
    {
        Atelier& a = h.create();
        LoadGameState(a.core);
        // 11 differs from the default 10 and from the journals' 44, 45 and 99, so each test can
        // tell which value was applied.
        a.core.g.Food_cnt = 11;
        EXPECT_FALSE(SaveGameState(a.core, 0).notSaved);
        // Dropped so each toldAtStart starts a new atelier that meets the journal at start-up.
        h.drop();
        book = bytesOf(h.dataFile(QStringLiteral("book")));
    }
    QString journal() const { return h.dataFile(QStringLiteral(".save-journal")); }
    // The lines the start-up told the user, in one text.
    QString toldAtStart()
    {
        // Cleared so the returned text holds only this start's messages.
        h.vp().desktop.messages.clear();
        EXPECT_TRUE(h.start());
        QString told;
        for (const auto& message : h.vp().desktop.messages)
            told += message.text;
        return told;
    }

    AtelierHarness h;
    QByteArray book;
};

TEST_F(SaveJournal, OwnEntriesAreCompletedIntoOwnSectionAndFiles)
{
    // The entry named "settings" goes into the atelier's own settings section; the others are data
    // files by their plain names.
    putBytes(journal(), safefile::journal::encode({{QStringLiteral("settings"), "[General]\nFood_cnt=44\n"},
                                                   {QStringLiteral("book"), textfile::encode(QStringLiteral("10続きの本\r\n"))},
                                                   {QStringLiteral("url"), "HTTP://A.TEST/\r\n"}}));
    EXPECT_EQ(toldAtStart(), QString());
    EXPECT_EQ(h.a().core.g.Food_cnt, 44);
    EXPECT_EQ(textfile::readLines(h.dataFile(QStringLiteral("book"))), QStringList{QStringLiteral("10続きの本")});
    EXPECT_EQ(textfile::readLines(h.dataFile(QStringLiteral("url"))), QStringList{QStringLiteral("HTTP://A.TEST/")});
    EXPECT_FALSE(QFileInfo::exists(journal()));
}

// Whatever names anything but the atelier's own section and data files is
// refused whole: nothing of it is written anywhere, the user is told once.
TEST_F(SaveJournal, AnythingButOwnNamesIsRefusedWholeAndWrittenNowhere)
{
    QTemporaryDir elsewhere;
    const QString planted = elsewhere.filePath(QStringLiteral("bashrc"));
    putBytes(planted, "echo mine\n");
    const QString created = elsewhere.filePath(QStringLiteral("created"));
    const QString ownBook = h.dataFile(QStringLiteral("book"));
    struct Case {
        const char* what;
        std::vector<Entry> entries;
        QString named; // the entry the user is told of
    };
    const Case cases[] = {
        {"a file elsewhere", {{planted, "rm -rf ~\n"}}, planted},
        {"a new file elsewhere", {{created, "x"}}, created},
        {"the atelier's own book by its path", {{ownBook, "10本\r\n"}}, ownBook},
        {"a way out of the data folder", {{QStringLiteral("../../bashrc"), "x"}}, QStringLiteral("../../bashrc")},
        {"a name of another case", {{QStringLiteral("BOOK"), "10本\r\n"}}, QStringLiteral("BOOK")},
        {"own names with one path among them",
         {{QStringLiteral("settings"), "Food_cnt=99\n"}, {QStringLiteral("book"), "10本\r\n"}, {planted, "x"}},
         planted},
    };
    for (const Case& c : cases) {
        putBytes(journal(), safefile::journal::encode(c.entries));
        const QString told = toldAtStart();
        EXPECT_TRUE(told.contains(QStringLiteral("このアトリエのものではない「%1」").arg(c.named)))
            << c.what << ": " << told.toStdString();
        EXPECT_EQ(bytesOf(planted), QByteArray("echo mine\n")) << c.what;
        EXPECT_FALSE(QFileInfo::exists(created)) << c.what;
        EXPECT_EQ(bytesOf(ownBook), book) << c.what;
        EXPECT_EQ(h.a().core.g.Food_cnt, 11) << c.what;
        // A second start says nothing, so the refused journal is not met again.
        EXPECT_EQ(toldAtStart(), QString()) << c.what << ": told once";
    }
}

// A journal cut short, changed or of an older kind completes nothing, and
// is reported once.
TEST_F(SaveJournal, ADamagedJournalIsReportedOnceAndReplacesNothing)
{
    const QByteArray whole = safefile::journal::encode(
        {{QStringLiteral("settings"), "Food_cnt=44\n"}, {QStringLiteral("book"), "10続きの本\r\n"}});
    // Each variant is whole except for the damage shown; replacing batch 2 with batch 1 marks a
    // journal of an older kind.
    const std::pair<const char*, QByteArray> damaged[] = {
        {"cut short", whole.left(whole.size() / 2)},
        {"one byte changed", QByteArray(whole).replace("Food_cnt=44", "Food_cnt=45")},
        {"empty", QByteArray()},
        {"of an older kind", QByteArray(whole).replace("batch 2", "batch 1")},
    };
    for (const auto& [what, bytes] : damaged) {
        putBytes(journal(), bytes);
        const QString told = toldAtStart();
        // The message names the journal by its path in native separators.
        EXPECT_TRUE(told.contains(QDir::toNativeSeparators(journal()))) << what << ": " << told.toStdString();
        EXPECT_TRUE(told.contains(QStringLiteral("壊れていた"))) << what << ": " << told.toStdString();
        EXPECT_EQ(h.a().core.g.Food_cnt, 11) << what;
        EXPECT_EQ(bytesOf(h.dataFile(QStringLiteral("book"))), book) << what;
        EXPECT_EQ(toldAtStart(), QString()) << what << ": told once";
    }
}

// A folder or a pipe where the journal goes is named to the user and moved
// aside, and the saves after it keep their journal as before.
TEST_F(SaveJournal, ASpecialFileInTheJournalsPlaceIsReportedAndBlocksNoSave)
{
    // Each maker creates something other than a regular file at the journal's path.
    const std::pair<const char*, std::function<void(const QString&)>> specials[] = {
        {"a folder with a file in it",
         [](const QString& path) {
             QDir().mkpath(path);
             putBytes(path + QStringLiteral("/note"), "mine");
         }},
        {"a named pipe", [](const QString& path) { ::mkfifo(QFile::encodeName(path).constData(), 0644); }},
    };
    for (const auto& [what, make] : specials) {
        make(journal());
        const QString told = toldAtStart();
        EXPECT_TRUE(told.contains(QDir::toNativeSeparators(journal()))) << what << ": " << told.toStdString();
        EXPECT_TRUE(told.contains(QStringLiteral("通常のファイルではありません"))) << what << ": " << told.toStdString();
        // After start-up nothing is left at the journal's path, not even a symbolic link.
        EXPECT_FALSE(QFileInfo::exists(journal()) || QFileInfo(journal()).isSymLink()) << what;
        Atelier& a = h.a();
        a.core.g.Food_cnt = 33;
        EXPECT_FALSE(SaveGameState(a.core, 0).notSaved) << what;
        // A new SettingsStore over the same section reads what the save wrote to disk, not the
        // running atelier's copy.
        EXPECT_EQ(SettingsStore(a.core.settings.section()).get(QStringLiteral("Food_cnt"), {}), QStringLiteral("33"))
            << what;
        EXPECT_EQ(toldAtStart(), QString()) << what << ": told once";
        EXPECT_EQ(h.a().core.g.Food_cnt, 33) << what;
        // Put back to 11 and saved so the next special starts from the fixture's state.
        h.a().core.g.Food_cnt = 11;
        EXPECT_FALSE(SaveGameState(h.a().core, 0).notSaved) << what;
    }
    // The folder with its note is moved aside to .aside1 whole.
    EXPECT_EQ(bytesOf(journal() + QStringLiteral(".aside1/note")), QByteArray("mine")) << "kept, moved aside";
}

} // namespace
