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

// Every pixel a different colour, the key colour among them.
QImage patterned()
{
    QImage image(5, 3, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(40 * x, 80 * y, 255 - 17 * (x + y)));
    image.setPixel(2, 1, qRgb(255, 0, 128));
    return image;
}

// Files carry no extension: bitmaps and PNGs, known by their signature, and
// the other formats, found by the content, decode to the same pixels.
TEST(PictureLoad, EachLosslessFormatIsKnownByItsContent)
{
    QTemporaryDir dir;
    const QImage painted = patterned();
    for (const char* format : {"BMP", "PNG", "ICO"}) {
        SCOPED_TRACE(format);
        const QString path = dir.filePath(QString::fromLatin1(format).toLower());
        ASSERT_TRUE(painted.save(path, format));
        const QImage decoded = picture::decode(path);
        EXPECT_EQ(decoded.format(), QImage::Format_RGB32);
        EXPECT_EQ(decoded, painted);
    }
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
