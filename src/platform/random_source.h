#pragma once

#include <cstdint>
#include <random>

// The game's one source of chance: Rand, a uniform number in [0, 1).
// The program seeds it from the clock at start-up; a base seed set beforehand
// (by tests and the life simulator) is mixed in, so a run is repeatable.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t baseSeed = 0) : base_(baseSeed), engine_(baseSeed) {}
    void seedFromClock(std::int64_t clockMs) { engine_.seed(base_ * 0x9E3779B97F4A7C15ull ^ std::uint64_t(clockMs)); }
    double next() { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }

private:
    std::uint64_t base_;
    std::mt19937_64 engine_;
};

// Round(x): to the nearest integer, halves to even (2.5 -> 2, 3.5 -> 4).
int roundHalfEven(double x);
// Floor(x): the whole part towards minus infinity.
int floorInt(double x);
