// Sizes and frame layouts of the pictures, against the game's own table.
#include "catalog.h"
#include "dat_folder.h"
#include "expected_pictures.h"

#include <gtest/gtest.h>

TEST(PictureLayout, EveryPictureHasItsSizeAndFrames)
{
    for (const Expected& e : expectedPictures()) {
        SCOPED_TRACE(e.name);
        const QImage img = dat::picture(e.name.c_str());
        ASSERT_FALSE(img.isNull()) << "missing";
        EXPECT_EQ(img.width(), e.width);
        if (e.atLeast) {
            EXPECT_EQ(img.height() % e.frameHeight, 0);
            EXPECT_GE(img.height() / e.frameHeight, e.frames);
        } else {
            EXPECT_EQ(img.height(), e.frameHeight * e.frames);
        }
    }
}

TEST(PictureLayout, IndoorSetHasSixteenFramesAndTallerReachingFrames)
{
    for (int f = 1; f <= 16; ++f) {
        const QImage img = dat::picture(("sporun2_" + std::to_string(f)).c_str());
        ASSERT_FALSE(img.isNull()) << f;
        EXPECT_EQ(img.width(), 45) << f;
    }
    // Frames 11 to 14 reach into the shelf rows from the lowest (board 262)
    // to the top (board 88) from the walking row at y = 370, and frame 12
    // also reaches the picture frame (118 to 198) from y = 340.
    const int boards[4] = {262, 204, 146, 88};
    for (int row = 0; row < 4; ++row) {
        const QImage img = dat::picture(("sporun2_" + std::to_string(12 + row)).c_str());
        EXPECT_GE(370 - img.height(), boards[row] - 60) << "reaching frame " << 11 + row;
        EXPECT_LE(370 - img.height(), boards[row]) << "reaching frame " << 11 + row;
    }
}

TEST(PictureLayout, EachExpectedPictureIsInTheCatalog)
{
    for (const Expected& e : expectedPictures())
        EXPECT_NE(porun::assets::findAsset(e.name), nullptr) << e.name;
}
