#pragma once

#include <QImage>

namespace porun::assets {

// The empty room, 780 × 600, with the door shut or open.
QImage paintRoom(bool doorOpen = false);

} // namespace porun::assets
