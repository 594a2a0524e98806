// Pictures that the game lays over one another must line up: opaque
// activity pictures over the room, small frames over their pose, and the
// eyes, blush and mouth over every close-up body.
#include "dat_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

constexpr QRect kEyes{122, 193, 113, 49}, kBlush{123, 241, 111, 26}, kMouth{150, 275, 57, 32};

QImage room()
{
    static const QImage back = dat::picture("back");
    return back;
}

} // namespace

TEST(CloseUp, FacePartsSitOnEveryBody)
{
    const QImage eyes = dat::picture("eye1"), mouths = dat::picture("mou1"), cheek = dat::picture("cheek");
    ASSERT_FALSE(eyes.isNull());
    ASSERT_FALSE(mouths.isNull());
    ASSERT_FALSE(cheek.isNull());
    for (int i = 1; i <= 7; ++i) {
        const std::string name = "porun" + std::to_string(i);
        SCOPED_TRACE(name);
        const QImage body = dat::picture(name.c_str());
        ASSERT_FALSE(body.isNull());
        // The parts are copied opaquely: the body must be drawn all over their places.
        for (const QRect& r : {kEyes, kBlush, kMouth})
            EXPECT_EQ(dat::keyCount(body.copy(r)), 0);
        // The resting face of every body is the plain open eyes and the closed smile.
        EXPECT_EQ(body.copy(kEyes), dat::frame(eyes, 49, 0));
        EXPECT_EQ(body.copy(kMouth), dat::frame(mouths, 32, 0));
        // Taking the blush away restores the face row it shares with the eyes.
        EXPECT_EQ(cheek.copy(0, 0, 111, 1), body.copy(123, 241, 111, 1));
    }
}

TEST(CloseUp, EveryEyeFrameEndsOnTheSameRowOfFace)
{
    const QImage eyes = dat::picture("eye1"), body = dat::picture("porun2");
    ASSERT_FALSE(eyes.isNull());
    ASSERT_FALSE(body.isNull());
    const QImage lastRow = body.copy(kEyes.left(), kEyes.bottom(), kEyes.width(), 1);
    for (int f = 0; f < 15; ++f) {
        EXPECT_EQ(eyes.copy(0, 49 * f + 48, 113, 1), lastRow) << "eye frame " << f;
        // The side columns are plain face too, so no frame leaves a trace beside the eyes.
        EXPECT_EQ(eyes.copy(0, 49 * f, 1, 49), body.copy(kEyes.left(), kEyes.top(), 1, 49)) << "eye frame " << f;
    }
}

TEST(CloseUp, ExpressionsDiffer)
{
    const QImage eyes = dat::picture("eye1"), mouths = dat::picture("mou1");
    for (int a = 0; a < 15; ++a)
        for (int b = a + 1; b < 15; ++b)
            EXPECT_NE(dat::frame(eyes, 49, a), dat::frame(eyes, 49, b)) << a << " and " << b;
    for (int a = 0; a < 4; ++a)
        for (int b = a + 1; b < 4; ++b)
            EXPECT_NE(dat::frame(mouths, 32, a), dat::frame(mouths, 32, b)) << a << " and " << b;
}

struct SubFrames {
    const char* strip;
    int frameHeight;
    const char* base;
    QPoint offset; // where the strip's frames go in the base picture
};

TEST(PoseFrames, FirstFrameMatchesThePoseAndTheOthersMove)
{
    const SubFrames cases[] = {
        {"sact1", 14, "act1", {40, 40}},    {"sact5", 50, "act5", {50, 0}},     {"sact6a", 12, "act6", {86, 22}},
        {"sact6b", 60, "act6", {68, 32}},   {"sact8a", 56, "act8", {66, 0}},    {"sact8c", 12, "sact8b", {104, 40}},
        {"sact10", 98, "act10", {62, 22}},  {"sact3a", 70, "act3", {6, 22}},    {"sact3b", 134, "act3", {40, 106}},
        {"sact4a", 10, "act4", {108, 20}},  {"sact4b", 60, "act4", {62, 40}},
    };
    for (const SubFrames& c : cases) {
        SCOPED_TRACE(c.strip);
        const QImage strip = dat::picture(c.strip), base = dat::picture(c.base);
        ASSERT_FALSE(strip.isNull());
        ASSERT_FALSE(base.isNull());
        const int frames = strip.height() / c.frameHeight;
        EXPECT_EQ(dat::frame(strip, c.frameHeight, 0), base.copy(QRect(c.offset, QSize(strip.width(), c.frameHeight))));
        for (int f = 1; f < frames; ++f)
            EXPECT_NE(dat::frame(strip, c.frameHeight, f), dat::frame(strip, c.frameHeight, 0)) << "frame " << f;
    }
}

struct Placed {
    const char* name;
    int frameHeight;
    QPoint at;
};

TEST(RoomAlignment, OpaquePicturesShowTheRoomAroundTheirSubject)
{
    const Placed cases[] = {
        {"item1", 72, {118, 272}},  {"item2", 50, {148, 294}},  {"item3", 66, {198, 280}},  {"item4", 50, {252, 294}},
        {"item5", 33, {308, 308}},  {"item6", 56, {382, 284}},  {"item7", 45, {340, 506}},  {"clothes", 49, {347, 552}},
        {"sitem1", 48, {187, 529}}, {"sitem4", 48, {187, 529}}, {"sitem7", 74, {154, 516}}, {"sitem12", 48, {187, 529}},
        {"act1", 248, {540, 252}},  {"act2", 217, {540, 264}},  {"act5", 120, {570, 294}},  {"act6", 186, {462, 264}},
        {"act8", 344, {480, 228}},  {"sact8b", 220, {480, 228}}, {"act10", 186, {462, 264}}, {"act3", 240, {550, 256}},
        {"act4", 142, {576, 274}},  {"act9a", 150, {250, 398}}, {"act9_item", 46, {250, 502}},
        {"act9_result", 46, {250, 502}}, {"act9_result2", 150, {250, 398}}, {"eat", 106, {250, 398}},
        {"eat1_food", 44, {250, 504}}, {"eat8_food", 44, {250, 504}}, {"eat4c", 150, {250, 398}},
    };
    for (const Placed& c : cases) {
        const QImage sheet = dat::picture(c.name);
        ASSERT_FALSE(sheet.isNull()) << c.name;
        for (int f = 0; f < sheet.height() / c.frameHeight; ++f)
            EXPECT_GE(dat::borderMatch(dat::frame(sheet, c.frameHeight, f), room(), c.at), 0.6)
                << c.name << " frame " << f;
    }
}

TEST(RoomAlignment, AnimatedItemsStayInsideTheirPlaces)
{
    // Swaying, firing or spinning, an item leaves the side columns of its
    // place to the room: nothing is cut off straight and nothing is drawn
    // over the neighbour's place.
    const Placed cases[] = {{"item2", 50, {148, 294}}, {"item3", 66, {198, 280}}, {"item5", 33, {308, 308}},
                            {"item6", 56, {382, 284}}};
    for (const Placed& c : cases) {
        const QImage sheet = dat::picture(c.name);
        ASSERT_FALSE(sheet.isNull()) << c.name;
        for (int f = 0; f < sheet.height() / c.frameHeight; ++f) {
            const QImage img = dat::frame(sheet, c.frameHeight, f);
            for (int x : {0, img.width() - 1}) {
                const QImage column = img.copy(x, 0, 1, img.height());
                EXPECT_EQ(column, room().copy(c.at.x() + x, c.at.y(), 1, img.height()))
                    << c.name << " frame " << f << " column " << x;
            }
        }
    }
}

TEST(RoomAlignment, WallShowsBetweenThePictureFrameAndTheWindow)
{
    // The frame's place ends at x 525 and the window's hole starts at 530:
    // the frame leaves its last column to the wall, and the window casing
    // keeps off that column and the one after it.
    const QImage frame = dat::picture("item8");
    ASSERT_FALSE(frame.isNull());
    const QRect place(445, 118, 80, 80);
    const QImage room = ::room();
    EXPECT_EQ(frame.copy(79, 0, 1, 80), room.copy(place.right(), place.top(), 1, 80));
    // The wall there looks as it does just left of the frame, row by row.
    for (int y = place.top(); y <= place.bottom(); ++y)
        for (int x : {place.right(), place.right() + 1})
            EXPECT_EQ(room.pixel(x, y), room.pixel(place.left() - 2, y)) << x << "," << y;
}

TEST(RoomAlignment, OnTopOfTheBedHisBootsStandOnTheFloor)
{
    // The boots' own colour: the commonest painted colour of "shoes".
    const QImage shoes = dat::picture("shoes");
    ASSERT_FALSE(shoes.isNull());
    std::map<QRgb, int> counts;
    for (int y = 0; y < shoes.height(); ++y)
        for (int x = 0; x < shoes.width(); ++x)
            if (!dat::isKey(shoes.pixel(x, y)))
                ++counts[shoes.pixel(x, y)];
    ASSERT_FALSE(counts.empty());
    const QRgb boot = std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
    // Lying, napping and resting with the cushion: the pastimes that take the shoes off.
    const Placed cases[] = {{"act1", 248, {540, 252}}, {"act2", 217, {540, 264}}, {"act5", 120, {570, 294}}};
    for (const Placed& c : cases) {
        const QImage sheet = dat::picture(c.name);
        ASSERT_FALSE(sheet.isNull()) << c.name;
        for (int f = 0; f < sheet.height() / c.frameHeight; ++f) {
            const QImage img = dat::frame(sheet, c.frameHeight, f);
            int bootPixels = 0;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x)
                    bootPixels += img.pixel(x, y) == boot && room().pixel(c.at.x() + x, c.at.y() + y) != boot;
            EXPECT_EQ(bootPixels, 0) << c.name << " frame " << f;
        }
    }
}

TEST(RoomAlignment, SittingUpTheQuiltRunsOnIntoTheSleepingPicture)
{
    // "sact8b" (230 x 220) is laid over "act8" (292 x 344) at the same top
    // left corner; along its right edge it must continue what is around it.
    const QImage up = dat::picture("sact8b"), asleep = dat::picture("act8");
    ASSERT_FALSE(up.isNull());
    ASSERT_FALSE(asleep.isNull());
    for (int x : {up.width() - 1, up.width() - 2}) {
        int same = 0;
        for (int y = 0; y < up.height(); ++y)
            same += up.pixel(x, y) == asleep.pixel(x, y);
        EXPECT_GE(same, up.height() * 9 / 10) << "column " << x;
    }
}

TEST(RoomAlignment, TuckedInNoSheetShowsBesideTheQuilt)
{
    // The empty bed has a sheet turned down over its quilt (x 520 to 766,
    // y 326 to 342). In bed, asleep or sitting up, his quilt covers it to both
    // ends: no near-white pixel of it is left beside the quilt.
    const QRect turnedSheet(516, 330, 254, 12);
    auto nearWhite = [](QRgb c) { return std::min({qRed(c), qGreen(c), qBlue(c)}) >= 160; };
    int inRoom = 0;
    for (int y = turnedSheet.top(); y <= turnedSheet.bottom(); ++y)
        for (int x = turnedSheet.left(); x <= turnedSheet.right(); ++x)
            inRoom += nearWhite(room().pixel(x, y));
    ASSERT_GT(inRoom, 0) << "the empty bed's sheet is not where this test looks";
    const Placed cases[] = {{"act8", 344, {480, 228}}, {"sact8b", 220, {480, 228}}};
    for (const Placed& c : cases) {
        const QImage sheet = dat::picture(c.name);
        ASSERT_FALSE(sheet.isNull()) << c.name;
        const QImage img = dat::frame(sheet, c.frameHeight, 0);
        const QRect area = turnedSheet.intersected(QRect(c.at, img.size()));
        QRect shown;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (nearWhite(img.pixel(x - c.at.x(), y - c.at.y())))
                    shown |= QRect(x, y, 1, 1);
        EXPECT_TRUE(shown.isEmpty()) << c.name << ": sheet shows at " << shown.x() << "," << shown.y() << " "
                                     << shown.width() << "x" << shown.height();
    }
}

TEST(RoomAlignment, BlushStaysOnHisCheeks)
{
    // Napping he blushes: both cheeks lie within his face, nothing of that
    // pink lands elsewhere on the bed.
    const QRgb blush = qRgb(246, 150, 150);
    const QImage sheet = dat::picture("act2");
    ASSERT_FALSE(sheet.isNull());
    for (int f = 0; f < 2; ++f) {
        const QImage img = dat::frame(sheet, 217, f);
        QRect found;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (img.pixel(x, y) == blush)
                    found |= QRect(x, y, 1, 1);
        EXPECT_FALSE(found.isEmpty()) << "frame " << f;
        EXPECT_LE(found.width(), 36) << "frame " << f;
        EXPECT_LE(found.height(), 16) << "frame " << f;
    }
}

TEST(RoomAlignment, ClosedDoorIsTheOneInTheRoom)
{
    const QImage door = dat::picture("door");
    ASSERT_FALSE(door.isNull());
    EXPECT_EQ(dat::frame(door, 370, 0), room().copy(20, 186, 45, 370));
    EXPECT_NE(dat::frame(door, 370, 1), dat::frame(door, 370, 0));
}

TEST(RoomAlignment, RoomStaysReadableWhenDarkened)
{
    // At night with the lantern out every byte loses 50; little may drop to black.
    const QImage back = room();
    int black = 0;
    for (int y = 0; y < back.height(); ++y)
        for (int x = 0; x < back.width(); ++x) {
            const QRgb c = back.pixel(x, y);
            black += qRed(c) <= 50 && qGreen(c) <= 50 && qBlue(c) <= 50;
        }
    EXPECT_LT(black, back.width() * back.height() / 50);
}
