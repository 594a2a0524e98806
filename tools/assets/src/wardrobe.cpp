/*
 * Maps each picture name to the outfit he wears in it, using a constant table of rows that each
 * hold a space-separated list of names or prefixes. A lookup scans the rows in order and takes the
 * first match, so specific rows such as sporun2_17 must stay ahead of the sporun2_* row. outfitOf
 * stops the program when no row matches, and the tone helpers turn a garment or feet value into
 * its colour.
 */
#include "wardrobe.h"

#include <array>
#include <cstdio>
#include <cstdlib>

namespace porun::assets {
namespace {

using enum Garment;
using enum Feet;
using enum Hairdo;

// Who is seen where. Rows for what he is not wearing (the rack, the clothes
// on the floor) name only the garment.
//  The boots stand by the bed exactly while a pastime
// draws them there (lying, napping, resting, reading, the window and the
// sleep); every other picture has them on his feet.
constexpr std::array kWardrobe{
    WardrobeRow{"porun1", {Jacket, NotShown, Braid}, "close-up with the coat on (Outfit 0): every call by day"},
    WardrobeRow{"porun4", {Jacket, NotShown, Down}, "close-up, coat on, the braid undone on request"},
    WardrobeRow{"porun6", {Jacket, NotShown, Ponytail}, "close-up, coat on, the ponytail on request"},
    WardrobeRow{"porun2", {Shirt, NotShown, Braid}, "close-up with the coat off (Outfit 1): on request, or called from the bed at night"},
    WardrobeRow{"porun3", {Shirt, NotShown, Down}, "close-up, coat off, hair down"},
    WardrobeRow{"porun7", {Shirt, NotShown, Ponytail}, "close-up, coat off, ponytail"},
    WardrobeRow{"porun5", {Bath, NotShown, Down}, "close-up in the bath (activity 18)"},
    WardrobeRow{"coat", {TravelCoat, NotShown, Braid}, "the rack holds the travel coat whenever he is in (Inroom 1)"},
    WardrobeRow{"clothes", {Jacket, NotShown, Braid}, "his day clothes on the floor while he sleeps"},
    WardrobeRow{"sporun1_*", {TravelCoat, Boots, Braid}, "outdoor set: leaving, going out, coming home (13, 15, 28)"},
    WardrobeRow{"sporun2_17 sporun2_18", {Jacket, Stockings, Braid},
                "standing on the bed to hang or take down a window item (36, 37); boots by the bed"},
    WardrobeRow{"sporun2_*", {Jacket, Boots, Braid}, "indoor set: every other walk and errand, the coat on the rack"},
    WardrobeRow{"sporun3_*", {NightClothes, Boots, Down},
                "night set: to and from bed and bath (8, 16 to 20); the boots stand by the bed only while he lies in it"},
    WardrobeRow{"act1 sact1 act2", {Jacket, Stockings, Braid}, "lying and napping on the bed (1, 2); boots by the bed"},
    WardrobeRow{"act5 sact5", {Jacket, Stockings, Braid}, "resting with the cushion (5); boots by the bed"},
    WardrobeRow{"act6 sact6a sact6b", {Jacket, Boots, Braid}, "at the bedside with the yo-yo (6); the boots stay on"},
    WardrobeRow{"act10 sact10", {Jacket, Boots, Braid}, "the morning stretches (34), dressed, boots on"},
    WardrobeRow{"act8 sact8a sact8b sact8c", {NightClothes, NotShown, Down}, "asleep and sitting up in bed (8)"},
    WardrobeRow{"act3 sact3a sact3b", {Jacket, Stockings, Braid}, "reading sitting up on the bed (3); boots by the bed"},
    WardrobeRow{"act4 sact4a sact4b", {Jacket, Stockings, Braid}, "reading lying on the bed (4); boots by the bed"},
    WardrobeRow{"act7 sact7a sact7b sact7c sact7d sact7e", {Jacket, Stockings, Braid},
                "on the bed at the window (7); boots by the bed"},
    WardrobeRow{"act9*", {Jacket, NotShown, Braid}, "at the work table, alchemy (9)"},
    WardrobeRow{"eat*", {Jacket, NotShown, Braid}, "at the table, meals (10)"},
};

bool names(std::string_view list, std::string_view picture)
{
    // The list is split at single spaces, and an empty list matches nothing.
    while (!list.empty()) {
        const size_t end = list.find(' ');
        const std::string_view name = list.substr(0, end);
        // A word ending in '*' matches any picture that starts with the rest, so act9* matches
        // act9 and act9b; any other word must match the whole name.
        if (name.ends_with('*') ? picture.starts_with(name.substr(0, name.size() - 1)) : picture == name)
            return true;
        // The last word has no space after it, so the loop stops once it has been checked.
        if (end == std::string_view::npos)
            break;
        list.remove_prefix(end + 1);
    }
    return false;
}

} // namespace

std::span<const WardrobeRow> wardrobe()
{
    // Returns the rows in their lookup order.
    return kWardrobe;
}

const WardrobeRow* wardrobeRowOf(std::string_view picture)
{
    // Linear scan in table order; the first row that names the picture is the one returned.
    for (const WardrobeRow& row : kWardrobe)
        if (names(row.pictures, picture))
            return &row;
    return nullptr;
}

Outfit outfitOf(std::string_view picture)
{
    const WardrobeRow* row = wardrobeRowOf(picture);
    // With no row there is no fallback outfit: the picture's name goes to stderr and the program
    // aborts.
    if (!row) {
        std::fprintf(stderr, "porun-assets: the wardrobe has no row for %.*s\n", int(picture.size()), picture.data());
        std::abort();
    }
    return row->outfit;
}

const Tone& garmentTone(Garment g)
{
    switch (g) {
    case TravelCoat: return tone::coat;
    case Jacket: return tone::jacket;
    case NightClothes: return tone::pajama;
    case Bath: return tone::skin;
    // Shirt, and any value outside the listed cases, falls through to the shirt tone.
    case Shirt: break;
    }
    return tone::shirt;
}

const Tone& feetTone(Feet f)
{
    // Every value except Boots gets the sock tone, NotShown included.
    return f == Boots ? tone::boots : tone::sock;
}

} // namespace porun::assets
