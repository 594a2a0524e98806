// The walking figure's two legs are dressed alike in every set, frame and
// direction: trousers or pyjamas down to boots or socks, so neither the
// mechanical leg nor a bare one shows below the hips.
#include "dat_folder.h"
#include "part_colours.h"

#include <gtest/gtest.h>

#include <string>

using namespace porun::assets;
using namespace part_colours;

namespace {

struct WalkSet {
    const char* prefix;
    int walkFrames; // standing and walking in every direction
};

constexpr WalkSet kSets[] = {{"sporun1_", 9}, {"sporun2_", 9}, {"sporun3_", 12}};

constexpr int kLegRows = 18; // from the soles up to just below the hips

} // namespace

TEST(WalkingSprites, NeitherLegShowsBareOrMetal)
{
    const Colours bareOrMetal = of(tone::skin) + of(tone::steel) + of(tone::brass);
    for (const WalkSet& set : kSets)
        for (int f = 0; f < set.walkFrames; ++f) {
            const std::string name = set.prefix + std::to_string(f + 1);
            SCOPED_TRACE(name);
            const QImage sprite = dat::picture(name.c_str());
            ASSERT_FALSE(sprite.isNull());
            int shown = 0;
            for (int y = sprite.height() - kLegRows; y < sprite.height(); ++y)
                for (int x = 0; x < sprite.width(); ++x)
                    shown += isOneOf(sprite.pixel(x, y), bareOrMetal);
            EXPECT_EQ(shown, 0);
        }
}
