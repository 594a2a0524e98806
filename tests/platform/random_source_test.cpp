/*
 * Checks the rounding helpers and RandomSource: halves go to the even neighbour, floorInt rounds
 * toward minus infinity, equal seed and clock give equal draws in [0, 1), and rounded scaled draws
 * give the two end values half weight.
 */
#include "platform/random_source.h"

#include <gtest/gtest.h>

namespace {

TEST(Rounding, HalvesGoToTheEvenNeighbour)
{
    const std::pair<double, int> cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {2.49, 2}, {2.51, 3},
                                            {-0.5, 0}, {-1.5, -2}, {-2.5, -2}, {4.0, 4}};
    for (const auto& [x, expected] : cases)
        EXPECT_EQ(roundHalfEven(x), expected) << x;
    EXPECT_EQ(floorInt(3.99), 3);
    EXPECT_EQ(floorInt(-0.1), -1);
}

TEST(RandomSource, SameSeedAndClockGiveTheSameDraws)
{
    // c differs from a and b only in its seed, so a and b must match draw for draw while at least
    // one of c's 100 draws differs.
    RandomSource a(7), b(7), c(8);
    a.seedFromClock(1000);
    b.seedFromClock(1000);
    c.seedFromClock(1000);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const double x = a.next();
        EXPECT_EQ(x, b.next());
        EXPECT_GE(x, 0.0);
        EXPECT_LT(x, 1.0);
        differs |= x != c.next();
    }
    EXPECT_TRUE(differs);
}

// Round(Rand x n) gives the ends half the weight of the values between.
TEST(RandomSource, RoundedDrawsWeighTheEndsHalf)
{
    RandomSource r(3);
    int counts[5] = {};
    const int draws = 80000;
    for (int i = 0; i < draws; ++i)
        ++counts[roundHalfEven(r.next() * 4)];
    // With x uniform in [0, 4), 0 takes [0, 0.5] and 4 takes [3.5, 4), each 1/8 of the range; 1, 2
    // and 3 each take a width of one, 1/4.
    const double expected[5] = {1.0 / 8, 1.0 / 4, 1.0 / 4, 1.0 / 4, 1.0 / 8};
    for (int v = 0; v < 5; ++v)
        EXPECT_NEAR(double(counts[v]) / draws, expected[v], 0.01) << v;
}

} // namespace
