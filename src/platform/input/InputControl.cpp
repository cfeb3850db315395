/*
 * Turns what was fed during a tick into the current value, keeping the previous one for press and
 * release checks.
 */
#include "platform/input/InputControl.h"

#include <cmath>

void InputControl::clearInputState() {
    value_ = last_ = next_ = 0;
    suppressed_ = true;
}

void InputControl::feed(float v) {
    if (std::fabs(v) > std::fabs(next_)) next_ = v;
}

void InputControl::commit() {
    float v = next_;
    next_ = 0;
    if (suppressed_) {
        // The zero that lifts suppression is itself committed; later values pass.
        if (v == 0) suppressed_ = false;
        v = 0;
    }
    last_ = value_;
    value_ = v;
}

void InputControl::commitValue(float v) {
    next_ = 0;
    if (suppressed_) {
        if (v == 0) suppressed_ = false;
        v = 0;
    }
    last_ = value_;
    value_ = v;
}
