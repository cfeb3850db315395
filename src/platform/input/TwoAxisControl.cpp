/*
 * Keeps a control's current and previous values for edge detection, and rescales raw stick
 * vectors.
 */
#include "platform/input/TwoAxisControl.h"

#include <algorithm>

void TwoAxisControl::clearInputState() {
    value_ = last_ = Vec2(0);
    suppressed_ = true;
}

void TwoAxisControl::commit(Vec2 v) {
    if (suppressed_) {
        if (v == Vec2(0)) suppressed_ = false;
        v = Vec2(0);
    }
    last_ = value_;
    value_ = v;
}

Vec2 applyRadialDeadZone(Vec2 v, float lower, float upper) {
    float m = glm::length(v);
    if (!(m > lower)) return Vec2(0);
    // With limits 0.2 and 0.9, a length of 0.55 becomes 0.35 / 0.7 = 0.5.
    float scaled = upper > lower ? std::min((m - lower) / (upper - lower), 1.0f) : 1.0f;
    Vec2 out = v / m * scaled;
    return glm::clamp(out, Vec2(-1), Vec2(1));
}
