#pragma once

#include "platform/task.h"

class Atelier;

// Clicks on Porun's close-up during a conversation (or while he waits for
// the user's name): each part of him answers in its own way.

// The parts of the close-up a click can hit.
enum class TouchRegion {
    HairTuft, Eyes, Head, SideLocks, Cheeks, Nose, Mouth, Neck, Braid, CoatClasp,
    LeftArm, BathArm, RightArm, BathChest, Elsewhere,
};

// The part at (x, y) of the 360 x 600 close-up (bounds included; the first
// in the order above that holds the point), as he is dressed now.
TouchRegion RegionAt(int x, int y, int outfit, int hairstyle, bool bathing);

// main_porun MouseDown at (x, y) in pixels of the close-up.
Task<> main_porun_MouseDown(Atelier& a, int x, int y);
