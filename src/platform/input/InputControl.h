// One control of an input device (a button, a trigger, one direction of a stick): its
// value this tick, held state, and whether it went down or up on this tick.
#pragma once

#include "platform/input/InputControlType.h"

#include <string>

class InputControl {
public:
    // Values above this count as pressed.
    static constexpr float kPressThreshold = 0.5f;

    InputControl() = default;
    InputControl(InputControlType type, std::string name) : type_(type), name_(std::move(name)) {}

    InputControlType type() const { return type_; }
    const std::string& name() const { return name_; }

    float value() const { return value_; }
    bool isPressed() const { return value_ > kPressThreshold; }
    bool wasPressed() const { return isPressed() && !(last_ > kPressThreshold); }
    bool wasReleased() const { return !isPressed() && last_ > kPressThreshold; }
    bool hasChanged() const { return value_ != last_; }

    // Zeroes the control. A source still held reads zero until it lets go once, so a
    // held button does not come back as a fresh press on the next tick.
    void clearInputState();

    // Feeding during a tick: the largest magnitude fed in the tick wins.
    void feed(float v);
    void feed(bool pressed) { feed(pressed ? 1.0f : 0.0f); }
    float pending() const { return next_; }
    // Makes the fed value current (once per tick).
    void commit();
    // Sets the current value directly (derived controls).
    void commitValue(float v);

private:
    InputControlType type_ = InputControlType::Count;
    std::string name_;
    float value_ = 0, last_ = 0, next_ = 0;
    bool suppressed_ = false;
};
