#pragma once

#include "catalog.h"

#include <QImage>
#include <QString>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace porun::assets {

// Shared, lazily painted pictures that many painters build on (the empty
// room behind every opaque activity picture, for instance).
class Studio {
public:
    const QImage& room();

    // The room behind a rectangle, as the opaque pictures placed there must
    // show it; rows or columns beyond the room repeat its edge.
    QImage roomPatch(const QRect& r);

private:
    QImage room_;
};

using PicturePainter = std::function<QImage(const AssetSpec&, Studio&)>;
using SoundPainter = std::function<std::vector<float>()>; // mono, kSampleRate

inline constexpr int kSampleRate = 22050;

struct PainterTable {
    std::map<std::string, PicturePainter> pictures;
    std::map<std::string, SoundPainter> sounds;
};

// Every painter of the generator, by asset name.
const PainterTable& painters();

// The picture of `entry` as the data folder holds it, a 32-bit surface; null
// when no painter has its name.
QImage paintPicture(const AssetSpec& entry, Studio& studio);

// Writes a picture of the data folder. Pictures are 24-bit bitmaps: the game
// decodes them straight into its 32-bit surfaces, with no inflating and no
// converted copy, and every colour (the key colour too) comes back exactly.
bool writePicture(const QImage& image, const QString& path);

} // namespace porun::assets
