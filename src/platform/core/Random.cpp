/*
 * Draws uniform numbers from gen_; reversed float limits are swapped, and an empty integer range
 * returns min.
 */
#include "platform/core/Random.h"

float Random::range(float min, float max) {
    if (max < min) std::swap(min, max);
    std::uniform_real_distribution<float> d(min, max);
    return d(gen_);
}

int Random::range(int min, int max) {
    if (max <= min) return min;
    // This distribution includes both ends, so range(0, 3) yields 0, 1 or 2.
    std::uniform_int_distribution<int> d(min, max - 1);
    return d(gen_);
}
