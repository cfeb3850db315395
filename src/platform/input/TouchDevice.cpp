/*
 * When updated, the device calls back its feeder, which pushes stick, look and button values in
 * through the feed methods; an empty feeder adds no input.
 */
#include "platform/input/TouchDevice.h"

TouchDevice::TouchDevice(Feeder feeder) : InputDevice("Touch Controls"), feeder_(std::move(feeder)) {
    addControl(InputControlType::Action1, "Jump");
    addControl(InputControlType::RightCommand, "Pause");
}

void TouchDevice::update(uint64_t, float deltaTime) {
    if (feeder_) feeder_(*this, deltaTime);
}

void TouchDevice::feedStick(InputControlType stickUp, Vec2 value) {
    if (stickUp == InputControlType::RightStickUp) updateRightStickWithRawValue(value);
    else updateLeftStickWithRawValue(value);
}
