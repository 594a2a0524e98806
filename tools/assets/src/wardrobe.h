#pragma once

#include "palette.h"

#include <span>
#include <string_view>

// What Porun wears in each picture, in one table: the painters dress him
// from it and the tests hold the pictures to it. Each row follows from when
// the game shows those pictures (see `when`).
namespace porun::assets {

// The outer garment. The travel coat is long and hangs on the rack while he
// is in; the jacket is short and is what the close-up calls his coat on; the
// shirt is what shows with the jacket off.
enum class Garment { TravelCoat, Jacket, Shirt, NightClothes, Bath };
enum class Feet { Boots, Stockings, NotShown };
enum class Hairdo { Braid, Down, Ponytail };

struct Outfit {
    Garment garment = Garment::Jacket;
    Feet feet = Feet::Boots;
    Hairdo hair = Hairdo::Braid;
};

struct WardrobeRow {
    // Picture names separated by spaces; a name ending in '*' stands for
    // every name that begins with what precedes it.
    std::string_view pictures;
    Outfit outfit;
    std::string_view when;
};

// Every row; a picture takes the first row that names it.
std::span<const WardrobeRow> wardrobe();

// The row naming `picture`, or nullptr.
const WardrobeRow* wardrobeRowOf(std::string_view picture);

// The outfit of a picture the table names (the generator stops on a name it
// does not hold: every picture of him is dressed from the table).
Outfit outfitOf(std::string_view picture);

// The tone a garment is painted in (its main cloth).
const Tone& garmentTone(Garment g);

// The tone of his feet: the boots' leather or the stockings.
const Tone& feetTone(Feet f);

} // namespace porun::assets
