#pragma once

#include <QImage>

namespace porun::assets {

// The view out of the window: band 0 morning, 1 day, 2 evening, 3 night;
// weather 0 clear, 1 cloudy, 2 rain.
QImage paintSky(int band, int weather, QSize size);

} // namespace porun::assets
