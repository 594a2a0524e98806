#pragma once

#include "palette.h"

#include <QColor>

#include <vector>

// Finding a part of a generated picture by the palette colours it is
// painted in.
namespace part_colours {

using Colours = std::vector<QColor>;

// The flat base, shadow and light of a tone.
Colours of(const porun::assets::Tone& t);

Colours operator+(Colours a, const Colours& b);

// Whether the pixel is exactly one of the colours.
bool isOneOf(QRgb pixel, const Colours& colours);

} // namespace part_colours
