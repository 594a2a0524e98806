/*
 * Rounds halves to even by the floor's parity: −2.5 floors to odd −3, giving −2.
 */
#include "random_source.h"

#include <cmath>

int roundHalfEven(double x)
{
    const double lower = std::floor(x);
    const double fraction = x - lower;
    const bool up = fraction > 0.5 || (fraction == 0.5 && std::fmod(lower, 2.0) != 0.0);
    return int(up ? lower + 1 : lower);
}

int floorInt(double x) { return int(std::floor(x)); }
