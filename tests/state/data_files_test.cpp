#include "state/data_files.h"

#include "platform/text_file.h"
#include "state/persistence.h"
#include "support/atelier_fixture.h"
#include "support/file_traps.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <vector>

namespace {

using datafile::DataFile;
using datafile::kDataFiles;

class DataFiles : public ::testing::Test {
protected:
    // Where each file of the table lies; the atelier's folders stay the same
    // from one start to the next.
    void findFiles(const Atelier& a)
    {
        for (const DataFile& file : kDataFiles)
            paths.push_back(datafile::pathOf(a.core, file));
    }
    QString pathOf(const DataFile& file) const { return paths[size_t(&file - kDataFiles)]; }
    QString copyOf(const DataFile& file) const { return h.dataFile(QStringLiteral("backup/") + QString::fromLatin1(file.name)); }
    bool exists(const QString& path) const { return QFileInfo::exists(path); }

    // Gives every file of the table a line of its own, and returns what each
    // then holds.
    std::vector<QByteArray> fillEveryFile(const QString& round)
    {
        std::vector<QByteArray> held;
        for (const DataFile& file : kDataFiles) {
            held.push_back(textfile::encodeLines({round + QString::fromLatin1(file.name)}));
            putBytes(pathOf(file), held.back());
        }
        return held;
    }
    void removeEveryFile()
    {
        for (const DataFile& file : kDataFiles)
            QFile::remove(pathOf(file));
    }

    QTemporaryDir config;
    SettingsFolder folder{config.path()};
    AtelierHarness h;
    std::vector<QString> paths;
};

TEST_F(DataFiles, TheSaveTheStartAndTheResetTreatEachFileAsTheTableSays)
{
    Atelier& first = h.create();
    findFiles(first);
    LoadGameState(first.core);
    const std::vector<QByteArray> saved = fillEveryFile(QStringLiteral("10"));
    ASSERT_FALSE(SaveGameState(first.core, 0).notSaved);
    for (size_t i = 0; i < std::size(kDataFiles); ++i) {
        const DataFile& file = kDataFiles[i];
        if (file.backedUp)
            EXPECT_EQ(bytesOf(copyOf(file)), saved[i]) << file.name << " is kept as it stood before the save";
        else
            EXPECT_FALSE(exists(copyOf(file))) << file.name << " has no copy";
    }
    h.drop();

    // Everything lost: the start brings back what the backup holds.
    removeEveryFile();
    ASSERT_TRUE(h.start());
    for (size_t i = 0; i < std::size(kDataFiles); ++i) {
        const DataFile& file = kDataFiles[i];
        if (file.backedUp)
            EXPECT_EQ(bytesOf(pathOf(file)), saved[i]) << file.name << " comes back";
        else
            EXPECT_EQ(exists(pathOf(file)), file.whenMissing == datafile::WhenMissing::Created) << file.name;
    }
    h.drop();

    // Everything lost and no backup: the start makes the files a new
    // atelier starts with.
    QDir(h.dataFile(QStringLiteral("backup"))).removeRecursively();
    removeEveryFile();
    ASSERT_TRUE(h.start());
    for (const DataFile& file : kDataFiles)
        EXPECT_EQ(exists(pathOf(file)), file.whenMissing == datafile::WhenMissing::Created) << file.name;

    // The reset deletes its files and the backup, and leaves the rest as it was.
    ASSERT_FALSE(SaveGameState(h.a().core, 0).notSaved);
    const std::vector<QByteArray> before = fillEveryFile(QStringLiteral("20"));
    ASSERT_FALSE(ResetGameState(h.a().core));
    for (size_t i = 0; i < std::size(kDataFiles); ++i) {
        const DataFile& file = kDataFiles[i];
        if (file.reset)
            EXPECT_FALSE(exists(pathOf(file))) << file.name << " is deleted";
        else
            EXPECT_EQ(bytesOf(pathOf(file)), before[i]) << file.name << " is kept";
    }
    EXPECT_FALSE(exists(h.dataFile(QStringLiteral("backup"))));
}

} // namespace
