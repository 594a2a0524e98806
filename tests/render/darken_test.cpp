#include "render/darken.h"
#include "platform/picture.h"

#include <gtest/gtest.h>

namespace {

QImage uniform(QRgb colour)
{
    QImage image = picture::surface(4, 4);
    image.fill(colour);
    return image;
}

TEST(Darken, EveryColourByteLosesFiftyDownToZero)
{
    QImage image = uniform(qRgb(40, 200, 51));
    darkenPixels(image, 0, 0, 4, 4);
    EXPECT_EQ(image.pixel(2, 2), qRgb(0, 150, 1));
    QImage light = uniform(qRgb(206, 205, 0));
    lightenPixels(light, 0, 0, 4, 4);
    EXPECT_EQ(light.pixel(0, 0), qRgb(255, 255, 50));
}

// A sprite laid on a dark area lightens, draws and darkens the rectangle: the
// background around the sprite must come back exactly as dark as it was.
TEST(Darken, DarkenAfterLightenRestoresEveryDarkByte)
{
    for (int b = 0; b < 256; ++b) {
        QImage image = uniform(qRgb(b, b, b));
        darkenPixels(image, 0, 0, 4, 4);
        const QRgb dark = image.pixel(0, 0);
        lightenPixels(image, 0, 0, 4, 4);
        darkenPixels(image, 0, 0, 4, 4);
        ASSERT_EQ(image.pixel(0, 0), dark) << b;
    }
}

TEST(Darken, TouchesOnlyTheRectangleAndKeepsPixelsOpaque)
{
    QImage image = uniform(qRgb(100, 100, 100));
    darkenPixels(image, 1, 1, 2, 5); // reaches past the bottom edge: clipped
    EXPECT_EQ(image.pixel(0, 0), qRgb(100, 100, 100));
    EXPECT_EQ(image.pixel(1, 3), qRgb(50, 50, 50));
    EXPECT_EQ(image.pixel(3, 3), qRgb(100, 100, 100));
    EXPECT_EQ(qAlpha(image.pixel(1, 1)), 255);
}

} // namespace
