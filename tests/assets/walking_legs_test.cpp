// The walking figure's two legs are dressed alike in every set, frame and
// direction: trousers or pyjamas down to boots or socks, so neither the
// mechanical leg nor a bare one shows below the hips.
#include "dat_folder.h"
#include "palette.h"

#include <gtest/gtest.h>

#include <string>

using namespace porun::assets;

namespace {

struct WalkSet {
    const char* prefix;
    int walkFrames; // standing and walking in every direction
};

constexpr WalkSet kSets[] = {{"sporun1_", 9}, {"sporun2_", 9}, {"sporun3_", 12}};

constexpr int kLegRows = 18; // from the soles up to just below the hips

bool isBareOrMetal(QRgb c)
{
    for (const Tone& t : {tone::skin, tone::steel, tone::brass})
        for (const QColor& k : {t.base, t.shade, t.light})
            if ((c & 0xFFFFFFu) == (k.rgb() & 0xFFFFFFu))
                return true;
    return false;
}

} // namespace

TEST(WalkingSprites, NeitherLegShowsBareOrMetal)
{
    for (const WalkSet& set : kSets)
        for (int f = 0; f < set.walkFrames; ++f) {
            const std::string name = set.prefix + std::to_string(f + 1);
            SCOPED_TRACE(name);
            const QImage sprite = dat::picture(name.c_str());
            ASSERT_FALSE(sprite.isNull());
            int shown = 0;
            for (int y = sprite.height() - kLegRows; y < sprite.height(); ++y)
                for (int x = 0; x < sprite.width(); ++x)
                    shown += isBareOrMetal(sprite.pixel(x, y));
            EXPECT_EQ(shown, 0);
        }
}
