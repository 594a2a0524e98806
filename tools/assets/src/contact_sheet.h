#pragma once

#include "catalog.h"

#include <QImage>

#include <vector>

namespace porun::assets {

struct PaintedPicture {
    const AssetSpec* entry;
    QImage image;
};

// One review sheet: every picture with its name and size; strips are laid
// out frame by frame, and key-coloured areas are shown as a checkerboard.
QImage contactSheet(const std::vector<PaintedPicture>& pictures);

} // namespace porun::assets
