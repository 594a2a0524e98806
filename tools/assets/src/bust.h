#pragma once

#include "wardrobe.h"

#include <QPainter>
#include <QRect>

// Porun's close-up: a clean anime bust on the 360 × 600 picture of the
// conversation. Eyes, blush and mouth are cut from this same drawing, so
// they sit exactly on every body. Every part a click can touch (antenna,
// hair, braid, clasp, arms) lies where the game answers for that part.
namespace porun::assets {

struct BustPose {
    Garment garment = Garment::Jacket; // the jacket, the shirt (jacket off) or the bath
    Hairdo hair = Hairdo::Braid;
    int eyeBand = 0;  // 0 plain, 1 troubled, 2 cross
    int eyeFrame = 0; // 0 open, 1 half shut, 2 shut, 3 cheerful, 4 squeezed shut
    int mouthRow = 0; // 0 smile shut, 1 smile open, 2 plain shut, 3 plain open
    bool blush = false;
};

namespace bust {
constexpr QRect eyes{122, 193, 113, 49};
constexpr QRect blush{123, 241, 111, 26};
constexpr QRect mouth{150, 275, 57, 32};
} // namespace bust

// Paints the bust on a transparent canvas of 360 × 600.
void drawBust(QPainter& p, const BustPose& pose);

} // namespace porun::assets
