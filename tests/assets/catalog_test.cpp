// The generator's list of names is what the game can rely on: every entry is
// in the data folder, pictures at the listed size, sounds as WAV files.
#include "catalog.h"
#include "catalog_check.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <set>

using porun::assets::AssetSpec;
using porun::assets::catalog;
using porun::assets::Kind;

TEST(Catalog, NamesAreUniqueBareAndLowercase)
{
    std::set<std::string> seen;
    for (const auto& entry : catalog()) {
        EXPECT_TRUE(seen.insert(entry.name).second) << entry.name << " is listed twice";
        for (char c : entry.name)
            EXPECT_TRUE((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_') << entry.name;
    }
}

TEST(Catalog, EveryListedNameIsWrittenAtItsSize)
{
    EXPECT_EQ(catalogFaults(QStringLiteral(PORUN_DAT_DIR), catalog()).join(u'\n').toStdString(), "");
}

// The generator refuses to write a picture at another size than listed, so
// the check is shown what it must find on a folder made by hand.
TEST(Catalog, TheSizeCheckNamesEveryEntryTheFolderHoldsOtherwise)
{
    struct Case {
        AssetSpec entry;
        QSize written;        // a picture of this size; none for a sound or nothing
        QByteArray otherFile; // written instead of a picture when not empty
        QString fault;
    };
    const Case cases[] = {
        {{"fits", Kind::Picture, 4, 3, 2}, {4, 6}, {}, {}},
        {{"narrow", Kind::Picture, 4, 3, 2}, {3, 6}, {}, QStringLiteral("narrow: 3x6, listed 4x6")},
        {{"frame_short", Kind::Picture, 4, 3, 2}, {4, 3}, {}, QStringLiteral("frame_short: 4x3, listed 4x6")},
        {{"unwritten", Kind::Picture, 4, 3}, {}, {}, QStringLiteral("unwritten: missing")},
        {{"garbled", Kind::Picture, 4, 3}, {}, "BM garbled", QStringLiteral("garbled: not a picture")},
        {{"chime", Kind::Sound}, {}, "RIFF1234WAVEfmt ", {}},
        {{"hiss", Kind::Sound}, {}, "RIFF1234AVI LIST", QStringLiteral("hiss: not a WAV file")},
        {{"silence", Kind::Sound}, {}, {}, QStringLiteral("silence: missing")},
    };
    QTemporaryDir folder;
    std::vector<AssetSpec> entries;
    QStringList expected;
    for (const Case& c : cases) {
        const QString path = folder.filePath(QString::fromStdString(c.entry.name));
        if (!c.written.isEmpty()) {
            QImage picture(c.written, QImage::Format_RGB32);
            picture.fill(Qt::white);
            ASSERT_TRUE(picture.save(path, "BMP"));
        } else if (!c.otherFile.isEmpty()) {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.otherFile);
        }
        entries.push_back(c.entry);
        if (!c.fault.isEmpty())
            expected << c.fault;
    }
    EXPECT_EQ(catalogFaults(folder.path(), entries).join(u'\n').toStdString(), expected.join(u'\n').toStdString());
}

TEST(Catalog, FindsEntriesByName)
{
    ASSERT_NE(porun::assets::findAsset("back"), nullptr);
    EXPECT_EQ(porun::assets::findAsset("back")->width, 780);
    EXPECT_EQ(porun::assets::findAsset("cat")->kind, Kind::Sound);
    EXPECT_EQ(porun::assets::findAsset("no_such_picture"), nullptr);
}
