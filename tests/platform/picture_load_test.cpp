#include "platform/picture.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QImage plain(int w, int h, QRgb colour)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

TEST(PictureLoad, AFileChangedOnDiskIsReadAnew)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("act1"));
    ASSERT_TRUE(plain(4, 3, 0xFF102030).save(path, "PNG"));
    EXPECT_EQ(picture::load(path).pixel(0, 0), 0xFF102030);
    EXPECT_EQ(picture::load(path).pixel(0, 0), 0xFF102030);

    // The same size, written again within the same moment, is told apart by
    // its time of change.
    ASSERT_TRUE(plain(4, 3, 0xFF405060).save(path, "PNG"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime));
    file.close();
    EXPECT_EQ(picture::load(path).pixel(0, 0), 0xFF405060);

    ASSERT_TRUE(plain(7, 2, 0xFF708090).save(path, "PNG"));
    EXPECT_EQ(picture::load(path).size(), QSize(7, 2));

    QFile::remove(path);
    EXPECT_TRUE(picture::load(path).isNull());
}

} // namespace
