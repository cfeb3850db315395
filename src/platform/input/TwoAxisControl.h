// A two-axis control of a device (a stick, the d-pad, the direction): X right positive,
// Y up positive, each in [-1, 1], with held state and the edges of this tick.
#pragma once

#include "platform/core/Math.h"

class TwoAxisControl {
public:
    float x() const { return value_.x; }
    float y() const { return value_.y; }
    Vec2 vector() const { return value_; }
    bool isPressed() const { return value_ != Vec2(0); }
    bool wasPressed() const { return isPressed() && last_ == Vec2(0); }
    bool wasReleased() const { return !isPressed() && last_ != Vec2(0); }
    bool hasChanged() const { return value_ != last_; }

    // Zeroes it; a stick still held reads zero until it comes back to rest once.
    void clearInputState();
    // Makes `v` current for this tick.
    void commit(Vec2 v);

private:
    Vec2 value_{0}, last_{0};
    bool suppressed_ = false;
};

// The radial dead zone applied to "processed" stick values: below `lower` reads 0,
// `upper` and beyond read full, in between scales linearly; the direction is kept.
Vec2 applyRadialDeadZone(Vec2 v, float lower = 0.2f, float upper = 0.9f);
