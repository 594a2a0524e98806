#pragma once

#include <QPixmap>

// The small pictures (24 x 24) of what the atelier keeps: food, the fifteen
// materials by their slots, and books.
inline constexpr int kFoodPicture = 0;
inline constexpr int kBookPicture = 16;
QPixmap KindPicture(int kind);
