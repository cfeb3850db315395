// The engine's random numbers. Seeded with --seed, a scripted run repeats exactly.
#pragma once

#include <cstdint>
#include <random>

class Random {
public:
    explicit Random(uint64_t seed = 12345) : gen_(seed) {}
    void seed(uint64_t s) { gen_.seed(s); }
    // [min, max] for floats, [min, max) for integers.
    float range(float min, float max);
    int range(int min, int max);
    float value() { return range(0.0f, 1.0f); }

private:
    std::mt19937_64 gen_;
};
