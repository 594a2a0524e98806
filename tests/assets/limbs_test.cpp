// No limb of Porun is cut off or left behind: the walking figures stay
// inside their frames, a pose's small frames join it at their edges, and
// an overlay covers every hand of the picture it is laid over.
#include "catalog.h"
#include "dat_folder.h"
#include "part_colours.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

using namespace porun::assets;
using namespace part_colours;

TEST(Limbs, WalkingFiguresStayInsideTheirFrames)
{
    // Only the soles may touch a frame's edge: his feet stand on its bottom row.
    for (const AssetSpec& entry : catalog()) {
        if (entry.kind != Kind::Picture || !entry.name.starts_with("sporun"))
            continue;
        const QImage img = dat::picture(entry.name.c_str());
        ASSERT_FALSE(img.isNull()) << entry.name;
        int touching = 0;
        for (int y = 0; y < img.height(); ++y)
            touching += !dat::isKey(img.pixel(0, y)) + !dat::isKey(img.pixel(img.width() - 1, y));
        for (int x = 0; x < img.width(); ++x)
            touching += !dat::isKey(img.pixel(x, 0));
        EXPECT_EQ(touching, 0) << entry.name;
    }
}

namespace {

struct SubFrames {
    const char* strip;
    int frameHeight;
    const char* base;
    QPoint offset; // where the strip's frames go in the base picture
};

bool alike(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) <= 8 && std::abs(qGreen(a) - qGreen(b)) <= 8 && std::abs(qBlue(a) - qBlue(b)) <= 8;
}

} // namespace

TEST(Limbs, PoseFramesJoinTheirPoseAtEveryEdge)
{
    // A small frame is pasted into its pose; whatever crosses its edge (an
    // arm, a leg, a book) must go on in the pose around it, or it shows cut.
    // Key-coloured pixels are where the window's sky shows instead.
    const SubFrames cases[] = {
        {"sact5", 50, "act5", {50, 0}},     {"sact6b", 60, "act6", {68, 32}},   {"sact8a", 56, "act8", {66, 0}},
        {"sact10", 98, "act10", {62, 22}},  {"sact3a", 70, "act3", {6, 22}},    {"sact3b", 134, "act3", {40, 106}},
        {"sact4b", 60, "act4", {62, 40}},   {"sact7a", 110, "act7", {0, 0}},    {"sact7b", 110, "act7", {0, 0}},
        {"sact7c", 110, "act7", {0, 0}},    {"sact7d", 110, "act7", {0, 0}},    {"sact7e", 110, "act7", {0, 0}},
    };
    for (const SubFrames& c : cases) {
        const QImage strip = dat::picture(c.strip), base = dat::picture(c.base);
        ASSERT_FALSE(strip.isNull()) << c.strip;
        ASSERT_FALSE(base.isNull()) << c.base;
        for (int f = 0; f < strip.height() / c.frameHeight; ++f) {
            const QImage img = dat::frame(strip, c.frameHeight, f);
            int seams = 0;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x) {
                    const bool edge = x == 0 || y == 0 || x == img.width() - 1 || y == img.height() - 1;
                    const QRgb own = img.pixel(x, y);
                    if (edge && !dat::isKey(own) && !alike(own, base.pixel(c.offset.x() + x, c.offset.y() + y)))
                        ++seams;
                }
            EXPECT_EQ(seams, 0) << c.strip << " frame " << f;
        }
    }
}

TEST(Limbs, OverlaysCoverEveryHandOfTheirBase)
{
    // Laid over the base with the key colour transparent: no glove of the
    // base may show beside the overlay's own hands.
    const std::pair<const char*, const char*> cases[] = {
        {"act9a", "act9b"}, {"act9a", "act9c"}, {"act9a", "act9d"}, {"act9a", "act9e"}, {"act9a", "act9f"},
        {"act9a", "act9h"}, {"eat", "act9b"},   {"act7", "sact7c"}, {"act7", "sact7d"}, {"act7", "sact7e"},
    };
    const Colours glove = of(tone::glove);
    for (const auto& [baseName, overlayName] : cases) {
        const QImage base = dat::picture(baseName), overlay = dat::picture(overlayName);
        ASSERT_FALSE(base.isNull()) << baseName;
        ASSERT_FALSE(overlay.isNull()) << overlayName;
        int handPixels = 0, shown = 0;
        for (int y = 0; y < base.height(); ++y)
            for (int x = 0; x < base.width(); ++x) {
                if (!isOneOf(base.pixel(x, y), glove))
                    continue;
                ++handPixels;
                shown += !overlay.rect().contains(x, y) || dat::isKey(overlay.pixel(x, y));
            }
        EXPECT_GT(handPixels, 0) << baseName;
        EXPECT_EQ(shown, 0) << overlayName << " over " << baseName;
    }
}
