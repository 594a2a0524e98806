// Every picture of Porun wears what the wardrobe says for it: the garment's
// cloth and no other outer garment's, boots or stockings as the table has
// them, and in the walking sets the travel coat down to the knees and the
// jacket only to the hips.
#include "catalog.h"
#include "dat_folder.h"
#include "part_colours.h"
#include "wardrobe.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace porun::assets;
using namespace part_colours;

namespace {

// Pixels of each kind of cloth and footwear in an area of a picture. In a
// picture laid opaquely over the room the colours the empty room itself
// holds are left out, so the room around and behind him never counts as his
// clothes; in a sprite every pixel but the key is his.
struct Tally {
    int coat = 0, jacket = 0, night = 0, shirt = 0, skin = 0, boots = 0, stockings = 0;
};

const std::set<QRgb>& roomColours()
{
    static const std::set<QRgb> colours = [] {
        std::set<QRgb> s;
        const QImage back = dat::picture("back");
        for (int y = 0; y < back.height(); ++y)
            for (int x = 0; x < back.width(); ++x)
                s.insert(back.pixel(x, y) & 0xFFFFFFu);
        return s;
    }();
    return colours;
}

// The stockings' own base and shadow: their light is the gloves' white.
Colours stockingColours()
{
    return {tone::sock.base, tone::sock.shade};
}

Tally tally(const QImage& img, const QRect& area, Backdrop backdrop)
{
    Tally t;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb c = img.pixel(x, y);
            if (backdrop == Backdrop::Opaque && roomColours().contains(c & 0xFFFFFFu))
                continue;
            t.coat += isOneOf(c, of(garmentTone(Garment::TravelCoat)));
            t.jacket += isOneOf(c, of(garmentTone(Garment::Jacket)));
            t.night += isOneOf(c, of(garmentTone(Garment::NightClothes)));
            t.shirt += isOneOf(c, of(garmentTone(Garment::Shirt)));
            t.skin += isOneOf(c, of(tone::skin));
            t.boots += isOneOf(c, of(feetTone(Feet::Boots)));
            t.stockings += isOneOf(c, stockingColours());
        }
    return t;
}

int clothOf(const Tally& t, Garment g)
{
    switch (g) {
    case Garment::TravelCoat: return t.coat;
    case Garment::Jacket: return t.jacket;
    case Garment::NightClothes: return t.night;
    case Garment::Shirt: return t.shirt;
    case Garment::Bath: return t.skin;
    }
    return 0;
}

// Pictures that show his whole garment (or, in the close-up, his upper body;
// asleep only his head shows above the quilt):
// in these the garment must show, not only be free of the others.
bool showsHisClothes(const std::string& name)
{
    static const std::set<std::string> whole = {"coat", "clothes", "act1", "act2", "act3", "act4", "act5", "act6",
                                                "act7", "sact8b", "act10", "act9a", "eat"};
    return name.starts_with("sporun") || name.starts_with("porun") || whole.contains(name);
}

// Pictures whose feet show, in boots or stockings.
bool showsHisFeet(const std::string& name)
{
    static const std::set<std::string> feet = {"act1", "act2", "act3", "sact3b", "act4", "act5", "act6", "act7", "act10"};
    return name.starts_with("sporun") || feet.contains(name);
}

constexpr int kEnough = 6; // pixels that make a part visible at all

} // namespace

TEST(Wardrobe, EveryPictureWearsWhatItsRowSays)
{
    int checked = 0;
    for (const AssetSpec& entry : catalog()) {
        const WardrobeRow* row = entry.kind == Kind::Picture ? wardrobeRowOf(entry.name) : nullptr;
        if (!row)
            continue;
        const QImage sheet = dat::picture(entry.name.c_str());
        ASSERT_FALSE(sheet.isNull()) << entry.name;
        const Outfit& o = row->outfit;
        for (int f = 0; f < entry.frames; ++f) {
            SCOPED_TRACE(entry.name + " frame " + std::to_string(f));
            const QImage img = dat::frame(sheet, entry.frameHeight, f);
            const Tally t = tally(img, img.rect(), entry.backdrop);
            ++checked;
            // No other outer garment than his own.
            for (Garment other : {Garment::TravelCoat, Garment::Jacket, Garment::NightClothes})
                if (other != o.garment) {
                    EXPECT_EQ(clothOf(t, other), 0) << "garment " << int(other);
                }
            const bool emptyRack = entry.name == "coat" && f == 0; // the rack's frame while he is out
            if (showsHisClothes(entry.name) && !emptyRack) {
                EXPECT_GE(clothOf(t, o.garment), kEnough);
            }
            // Boots and stockings: only what the row says, and shown where his
            // feet show. A stray blended pixel may match their colour by chance;
            // a foot is more than that.
            if (o.feet != Feet::Boots) {
                EXPECT_LT(t.boots, kEnough);
            }
            if (o.feet != Feet::Stockings) {
                EXPECT_LT(t.stockings, kEnough);
            }
            if (showsHisFeet(entry.name)) {
                EXPECT_GE(o.feet == Feet::Boots ? t.boots : t.stockings, 1);
            }
        }
    }
    EXPECT_GT(checked, 100);
}

TEST(Wardrobe, TravelCoatReachesHisKneesAndTheJacketStopsAtHisHips)
{
    // In the standing and walking frames the knees are about 12 rows above
    // the soles and the hips about 20.
    struct Set {
        const char* prefix;
        Garment garment;
    };
    for (const Set& set : {Set{"sporun1_", Garment::TravelCoat}, Set{"sporun2_", Garment::Jacket}})
        for (int f = 1; f <= 9; ++f) {
            const std::string name = set.prefix + std::to_string(f);
            SCOPED_TRACE(name);
            ASSERT_EQ(outfitOf(name).garment, set.garment);
            const QImage img = dat::picture(name.c_str());
            ASSERT_FALSE(img.isNull());
            const Tally thighs = tally(img, QRect(0, img.height() - 17, img.width(), 6), Backdrop::Key);
            const Tally feet = tally(img, QRect(0, img.height() - 5, img.width(), 5), Backdrop::Key);
            if (set.garment == Garment::TravelCoat)
                EXPECT_GE(thighs.coat, kEnough);
            else
                EXPECT_EQ(thighs.jacket, 0);
            EXPECT_GE(feet.boots, kEnough);
        }
}

TEST(Wardrobe, CoatOnTheRackIsNotTheCoatOfTheCloseUp)
{
    // The close-up with its coat on is seen while the rack holds a coat: the
    // two must be different garments.
    EXPECT_NE(outfitOf("coat").garment, outfitOf("porun1").garment);
    EXPECT_EQ(outfitOf("coat").garment, outfitOf("sporun1_1").garment);
    EXPECT_EQ(outfitOf("porun1").garment, outfitOf("sporun2_1").garment);
}
