#pragma once

#include "lines.h"

#include <array>

// What Porun says to the three dress requests of the question menu.
struct DressLines {
    Line shrug;                 // accepted at an affection of 5 to 9
    Line bother;                // refused at 4 or less (R3)
    std::array<Line, 3> after;  // after the change, a = 1 to 3
};

// Accepted at an affection of 10 or more: a grudging yes naming the user,
// "wait a moment", "いーよ".
extern const std::array<Line, 3> kDressYes;
// The shared refusals: a drawn-out no (R1), a startled, suspicious one (R2).
extern const Line kDressNo;
extern const Line kDressSuspicious;
// The coat (a = 3 also warns that the rest stays on), the braid, the hairstyle.
extern const DressLines kCoatLines;
extern const DressLines kBraidLines;
extern const DressLines kHairstyleLines;
// a = 4, for all three.
extern const Line kDressAskIfAllRight;
