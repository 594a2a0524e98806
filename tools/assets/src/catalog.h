#pragma once

#include <QStringList>
#include <string>
#include <string_view>
#include <vector>

// The list of every picture and sound in the data folder, with the size and
// frame layout the game relies on. The generator, its contact sheet, its
// tests and the game's own tests all read this one list.
namespace porun::assets {

enum class Kind { Picture, Sound };

// How the area around the drawing is filled.
enum class Backdrop {
    Opaque,    // no key colour anywhere
    Key,       // key colour around the figure, never inside it
    KeyWindow, // frame 0 opaque (shut), frame 1 key-coloured where the view outside shows (open)
};

struct AssetSpec {
    std::string name;
    Kind kind = Kind::Picture;
    int width = 0;       // pictures only
    int frameHeight = 0; // pictures only: frames are stacked vertically
    int frames = 1;
    Backdrop backdrop = Backdrop::Opaque;

    int height() const { return frameHeight * frames; }
};

// Red 255, green 0, blue 128: the transparent colour of every sprite.
inline constexpr unsigned kKeyRgb = 0xFF0080u;

const std::vector<AssetSpec>& catalog();

// The entry of that name (names are lowercase), or nullptr.
const AssetSpec* findAsset(std::string_view name);

// The file names of every generated picture and sound: what a program folder
// of its own links from the data folder, leaving out any atelier's own files
// that a game started there wrote beside them.
QStringList assetFileNames();

} // namespace porun::assets
