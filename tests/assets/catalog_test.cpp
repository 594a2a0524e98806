// The generator's list of names is what the game can rely on: every entry is
// in the data folder, pictures at the listed size, sounds as WAV files.
#include "catalog.h"
#include "dat_folder.h"

#include <gtest/gtest.h>

#include <QFile>

#include <set>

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
    for (const auto& entry : catalog()) {
        SCOPED_TRACE(entry.name);
        if (entry.kind == Kind::Sound) {
            QFile f(dat::path(entry.name.c_str()));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_TRUE(f.read(12).startsWith("RIFF"));
            continue;
        }
        const QImage img = dat::picture(entry.name.c_str());
        ASSERT_FALSE(img.isNull());
        EXPECT_EQ(img.width(), entry.width);
        EXPECT_EQ(img.height(), entry.height());
    }
}

TEST(Catalog, FindsEntriesByName)
{
    ASSERT_NE(porun::assets::findAsset("back"), nullptr);
    EXPECT_EQ(porun::assets::findAsset("back")->width, 780);
    EXPECT_EQ(porun::assets::findAsset("cat")->kind, Kind::Sound);
    EXPECT_EQ(porun::assets::findAsset("no_such_picture"), nullptr);
}
