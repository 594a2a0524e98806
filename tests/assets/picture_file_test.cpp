// The data folder's pictures are bitmaps, and the game's loader gives back
// exactly what the generator painted: every pixel, the key colour too.
#include "catalog.h"
#include "dat_folder.h"
#include "platform/picture.h"
#include "studio.h"

#include <gtest/gtest.h>

#include <QFile>

#include <string>

using namespace porun::assets;

namespace {

// Where two pictures of one size first differ, or empty when they do not.
std::string firstDifference(const QImage& painted, const QImage& decoded)
{
    for (int y = 0; y < painted.height(); ++y)
        for (int x = 0; x < painted.width(); ++x)
            if (painted.pixel(x, y) != decoded.pixel(x, y))
                return std::to_string(x) + "," + std::to_string(y) + ": painted " +
                       QString::number(painted.pixel(x, y), 16).toStdString() + ", decoded " +
                       QString::number(decoded.pixel(x, y), 16).toStdString();
    return {};
}

} // namespace

TEST(PictureFile, EveryPictureIsABitmapThatDecodesToWhatWasPainted)
{
    Studio studio;
    for (const AssetSpec& entry : catalog()) {
        if (entry.kind != Kind::Picture)
            continue;
        SCOPED_TRACE(entry.name);
        QFile file(dat::path(entry.name.c_str()));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.read(2), QByteArray("BM"));
        const QImage painted = paintPicture(entry, studio);
        const QImage decoded = picture::decode(file.fileName());
        ASSERT_EQ(decoded.format(), QImage::Format_RGB32);
        ASSERT_EQ(decoded.size(), painted.size());
        EXPECT_EQ(firstDifference(painted, decoded), "");
    }
}
