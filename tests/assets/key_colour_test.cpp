// Transparent pictures have an exact key-colour background and hard edges;
// opaque ones never contain the key colour.
#include "dat_folder.h"
#include "expected_pictures.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A colour close to the key that is not the key: what an antialiased edge
// blended into the background would leave.
bool nearKey(QRgb c)
{
    if (dat::isKey(c))
        return false;
    const int dr = qRed(c) - 255, dg = qGreen(c), db = qBlue(c) - 128;
    return std::sqrt(double(dr * dr + dg * dg + db * db)) < 80;
}

int nearKeyCount(const QImage& img)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += nearKey(img.pixel(x, y));
    return n;
}

QImage sheetOf(const Expected& e)
{
    return dat::picture(e.name.c_str());
}

} // namespace

TEST(KeyColour, OpaquePicturesHaveNoKeyPixel)
{
    for (const Expected& e : expectedPictures())
        if (e.ground == Ground::Opaque) {
            const QImage img = sheetOf(e);
            ASSERT_FALSE(img.isNull()) << e.name;
            EXPECT_EQ(dat::keyCount(img), 0) << e.name;
        }
}

TEST(KeyColour, TransparentFramesHaveKeyAroundAndAFigureInside)
{
    for (const Expected& e : expectedPictures()) {
        if (e.ground != Ground::Key)
            continue;
        const QImage sheet = sheetOf(e);
        ASSERT_FALSE(sheet.isNull()) << e.name;
        for (int f = 0; f < sheet.height() / e.frameHeight; ++f) {
            SCOPED_TRACE(e.name + " frame " + std::to_string(f));
            const QImage img = dat::frame(sheet, e.frameHeight, f);
            const int keys = dat::keyCount(img);
            EXPECT_GT(keys, 0);
            EXPECT_LT(keys, img.width() * img.height()) << "empty frame";
            const int right = img.width() - 1, bottom = img.height() - 1;
            EXPECT_TRUE(dat::isKey(img.pixel(0, 0)) || dat::isKey(img.pixel(right, 0)) ||
                        dat::isKey(img.pixel(0, bottom)) || dat::isKey(img.pixel(right, bottom)))
                << "no corner shows the background";
            EXPECT_EQ(nearKeyCount(img), 0) << "antialiasing mixed into the key colour";
        }
    }
}

TEST(KeyColour, ShuttersAreOpaqueWhenShutAndClearWhenOpen)
{
    const QImage sheet = dat::picture("shutters");
    ASSERT_FALSE(sheet.isNull());
    const QImage shut = dat::frame(sheet, 76, 0), open = dat::frame(sheet, 76, 1);
    EXPECT_EQ(dat::keyCount(shut), 0);
    // The panes of the open window show the sky: key colour in each quarter of the pane.
    for (const QPoint pane : {QPoint(30, 20), QPoint(64, 20), QPoint(30, 56), QPoint(64, 56)})
        EXPECT_TRUE(dat::isKey(open.pixel(pane))) << pane.x() << "," << pane.y();
    // The frame around it is drawn.
    EXPECT_FALSE(dat::isKey(open.pixel(47, 2)));
    EXPECT_EQ(nearKeyCount(open), 0);
}

TEST(KeyColour, DoorIsOpaqueWhenShutAndShowsTheOutsideWhenOpen)
{
    const QImage sheet = dat::picture("door");
    ASSERT_FALSE(sheet.isNull());
    const QImage shut = dat::frame(sheet, 370, 0), open = dat::frame(sheet, 370, 1);
    EXPECT_EQ(dat::keyCount(shut), 0);
    // The doorway from head height to the floor is left for the view outside.
    for (const QPoint at : {QPoint(26, 120), QPoint(26, 250), QPoint(20, 300)})
        EXPECT_TRUE(dat::isKey(open.pixel(at))) << at.x() << "," << at.y();
    // The posts and the wall above stay painted.
    for (const QPoint at : {QPoint(0, 200), QPoint(44, 200), QPoint(22, 2)})
        EXPECT_FALSE(dat::isKey(open.pixel(at))) << at.x() << "," << at.y();
    EXPECT_EQ(nearKeyCount(open), 0);
}
