/*
 * Tests for TransparentDraw, which draws a picture into a target at a given place and size,
 * skipping pixels of the exact key colour. A negative width mirrors the picture, other sizes scale
 * it, and drawing stops at the target's edges.
 */
#include "render/transparent_draw.h"

#include "platform/picture.h"
#include "state/game_state.h"

#include <gtest/gtest.h>

namespace {

const QRgb kWhite = qRgb(255, 255, 255);

// Builds a one-row picture from the listed pixels, left to right.
QImage row(std::initializer_list<QRgb> pixels)
{
    QImage image = picture::surface(int(pixels.size()), 1);
    int x = 0;
    for (QRgb p : pixels)
        image.setPixel(x++, 0, p);
    return image;
}

QImage whiteTarget() { return picture::surface(20, 20, kWhite); }

TEST(TransparentDraw, OnlyTheExactKeyColourIsTransparent)
{
    QImage target = whiteTarget();
    // qRgb(255, 0, 127) is still drawn, as is black: only KeyColor itself is skipped.
    TransparentDraw(target, 10, 10, 4, 1, row({KeyColor, qRgb(255, 0, 0), qRgb(255, 0, 127), qRgb(0, 0, 0)}));
    EXPECT_EQ(target.pixel(10, 10), kWhite);
    EXPECT_EQ(target.pixel(11, 10), qRgb(255, 0, 0));
    EXPECT_EQ(target.pixel(12, 10), qRgb(255, 0, 127));
    EXPECT_EQ(target.pixel(13, 10), qRgb(0, 0, 0));
}

TEST(TransparentDraw, NegativeNaturalWidthMirrors)
{
    QImage target = whiteTarget();
    // With width -3 at x 2, the source's rightmost pixel lands at x 2, the key pixel leaves x 3
    // white, and the leftmost lands at x 4.
    TransparentDraw(target, 2, 0, -3, 1, row({qRgb(1, 1, 1), KeyColor, qRgb(3, 3, 3)}));
    EXPECT_EQ(target.pixel(2, 0), qRgb(3, 3, 3));
    EXPECT_EQ(target.pixel(3, 0), kWhite);
    EXPECT_EQ(target.pixel(4, 0), qRgb(1, 1, 1)); // leftmost column lands at x + W0 - 1
}

TEST(TransparentDraw, ScalesToTheGivenSizeAndClipsAtTheEdge)
{
    QImage target = whiteTarget();
    // Two source pixels stretched to width 4 each cover two columns, so x 18 and 19 take the first
    // pixel in both rows. The key half would fall at x 20 and 21, past the 20-pixel target's edge.
    TransparentDraw(target, 18, 0, 4, 2, row({qRgb(9, 9, 9), KeyColor}));
    EXPECT_EQ(target.pixel(18, 0), qRgb(9, 9, 9));
    EXPECT_EQ(target.pixel(19, 1), qRgb(9, 9, 9));
    EXPECT_EQ(target.pixel(17, 0), kWhite);
}

TEST(TransparentDraw, NaturalSizeCopiesPixelForPixel)
{
    QImage picture = picture::surface(5, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            picture.setPixel(x, y, qRgb(x * 40, y * 60, 7));
    QImage target = whiteTarget();
    // At natural size every source pixel lands once, in place.
    TransparentDraw(target, 3, 4, 5, 3, picture);
    EXPECT_EQ(target.copy(3, 4, 5, 3), picture);
}

} // namespace
