#pragma once

#include <QImage>

// The cat cushion (item 9) in its room place and in Porun's pastimes.
namespace porun::assets {

// Lying on the bed, 65 × 84, on the key colour.
QImage paintCatOnBed();

// A round cushion cat scaled into a small sprite on the key colour.
QImage paintCatCushion(QSize size, double scale);

// Stretched out lengthways (his lap or his side), on the key colour.
QImage paintCatLengthways(QSize size);

} // namespace porun::assets
