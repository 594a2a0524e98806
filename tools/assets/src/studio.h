#pragma once

#include "catalog.h"

#include <QImage>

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

} // namespace porun::assets
