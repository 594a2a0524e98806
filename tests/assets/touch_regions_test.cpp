// Every part of the close-up that answers a click is drawn where it answers:
// each region the touch table gives, on every body it applies to, shows the
// colours of the part it is named after.
#include "dat_folder.h"
#include "part_colours.h"
#include "talk/touch.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace porun::assets;
using namespace part_colours;

namespace {

struct Body {
    const char* name;
    int outfit;
    int hairstyle;
    bool bathing;
};

// Every body as the conversation shows it (he bathes with the coat off).
constexpr Body kBodies[] = {
    {"porun1", 0, 0, false}, {"porun4", 0, 1, false}, {"porun6", 0, 5, false}, {"porun2", 1, 0, false},
    {"porun3", 1, 1, false}, {"porun7", 1, 5, false}, {"porun5", 1, 1, true},
};

// The part a region is named after, as its colours, and the least share of
// the region's pixels that must be of them; no colours for a region that
// names no part of this body: the bath's arm out of the bath, and in the
// bath the arms under the water (he holds up only the mechanical one).
struct Part {
    Colours colours;
    double leastShare = 0;
};

Part partOf(TouchRegion region, const Body& b)
{
    const Colours hair = of(b.bathing ? tone::wetHair : tone::hair);
    const Colours skin = of(tone::skin);
    switch (region) {
    case TouchRegion::HairTuft: return {of(tone::ahoge), 0.1};
    case TouchRegion::Eyes: return {Colours{ink::white, ink::eyeDark} + of(tone::iris), 0.25};
    case TouchRegion::Head: return {hair, 0.5};
    case TouchRegion::SideLocks: return {hair, 0.3};
    case TouchRegion::Cheeks: return {skin + Colours{ink::blush}, 0.9};
    case TouchRegion::Nose: return {skin, 0.85};
    case TouchRegion::Mouth: return {skin + Colours{ink::line, ink::mouthIn, ink::tongue}, 0.85};
    case TouchRegion::Neck: return {skin, 0.4};
    case TouchRegion::Braid: return {hair, 0.35};
    case TouchRegion::CoatClasp: return {of(tone::clasp), 0.3};
    case TouchRegion::LeftArm:
    case TouchRegion::RightArm: return b.bathing ? Part{} : Part{of(tone::shirt), 0.35};
    case TouchRegion::BathArm: return b.bathing ? Part{of(tone::steel) + of(tone::brass), 0.35} : Part{};
    case TouchRegion::BathChest: return {skin, 0.4};
    case TouchRegion::Elsewhere: return {};
    }
    return {};
}

struct Count {
    int pixels = 0;
    int ofPart = 0;
};

} // namespace

TEST(CloseUpTouch, EveryRegionShowsThePartItIsNamedAfter)
{
    for (const Body& b : kBodies) {
        SCOPED_TRACE(b.name);
        const QImage body = dat::picture(b.name);
        ASSERT_FALSE(body.isNull());
        std::map<TouchRegion, Count> counts;
        for (int y = 0; y < body.height(); ++y)
            for (int x = 0; x < body.width(); ++x) {
                const TouchRegion r = RegionAt(x, y, b.outfit, b.hairstyle, b.bathing);
                Count& c = counts[r];
                ++c.pixels;
                c.ofPart += isOneOf(body.pixel(x, y), partOf(r, b).colours);
            }
        for (const auto& [region, c] : counts) {
            const Part part = partOf(region, b);
            if (!part.colours.empty()) {
                EXPECT_GE(double(c.ofPart) / c.pixels, part.leastShare) << "region " << int(region);
            }
        }
    }
}

// The antenna and the eyes answer only on their own spots, so no strand of
// the one and no part of the iris may stray to where a click gets another
// answer.
TEST(CloseUpTouch, TheAntennaAndTheEyesLieWhollyOnTheirSpots)
{
    struct Spot {
        TouchRegion region;
        Colours colours;
    };
    const Spot spots[] = {{TouchRegion::HairTuft, of(tone::ahoge)}, {TouchRegion::Eyes, of(tone::iris)}};
    for (const Body& b : kBodies)
        for (const Spot& spot : spots) {
            SCOPED_TRACE(std::string(b.name) + " region " + std::to_string(int(spot.region)));
            const QImage body = dat::picture(b.name);
            ASSERT_FALSE(body.isNull());
            int astray = 0;
            for (int y = 0; y < body.height(); ++y)
                for (int x = 0; x < body.width(); ++x)
                    astray += isOneOf(body.pixel(x, y), spot.colours) &&
                              RegionAt(x, y, b.outfit, b.hairstyle, b.bathing) != spot.region;
            EXPECT_EQ(astray, 0);
        }
}
