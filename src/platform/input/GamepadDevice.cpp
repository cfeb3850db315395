/*
 * Turns stored pad state into control values. setAxis and setButton only record what the pad
 * reports; update, once per tick, feeds the sticks, triggers and buttons from that record and then
 * clears the latched presses. Vibration goes the other way, out through the rumble sink.
 */
#include "platform/input/GamepadDevice.h"

#include <algorithm>

using T = InputControlType;

namespace {
struct ButtonControl {
    PadButton button;
    InputControlType control;
    const char* name;
};
// Drives both the constructor, which adds these controls, and update, which feeds them, so one new
// row covers both.
constexpr ButtonControl kButtons[] = {
    {PadButton::A, T::Action1, "A"},
    {PadButton::B, T::Action2, "B"},
    {PadButton::X, T::Action3, "X"},
    {PadButton::Y, T::Action4, "Y"},
    {PadButton::Back, T::Back, "Back"},
    {PadButton::Guide, T::System, "Guide"},
    {PadButton::Start, T::Start, "Start"},
    {PadButton::LeftStick, T::LeftStickButton, "Left Stick Button"},
    {PadButton::RightStick, T::RightStickButton, "Right Stick Button"},
    {PadButton::LeftShoulder, T::LeftBumper, "Left Bumper"},
    {PadButton::RightShoulder, T::RightBumper, "Right Bumper"},
    {PadButton::DPadUp, T::DPadUp, "DPad Up"},
    {PadButton::DPadDown, T::DPadDown, "DPad Down"},
    {PadButton::DPadLeft, T::DPadLeft, "DPad Left"},
    {PadButton::DPadRight, T::DPadRight, "DPad Right"},
};
}  // namespace

GamepadDevice::GamepadDevice(int index, std::string name, RumbleSink rumble, bool canRumble)
    : InputDevice(std::move(name)), index_(index), rumble_(std::move(rumble)), canRumble_(canRumble) {
    addControl(T::LeftStickUp, "Left Stick Up");
    addControl(T::LeftStickDown, "Left Stick Down");
    addControl(T::LeftStickLeft, "Left Stick Left");
    addControl(T::LeftStickRight, "Left Stick Right");
    addControl(T::RightStickUp, "Right Stick Up");
    addControl(T::RightStickDown, "Right Stick Down");
    addControl(T::RightStickLeft, "Right Stick Left");
    addControl(T::RightStickRight, "Right Stick Right");
    addControl(T::LeftTrigger, "Left Trigger");
    addControl(T::RightTrigger, "Right Trigger");
    for (const auto& b : kButtons) addControl(b.control, b.name);
    // These two are declared here but not fed in update below.
    addControl(T::LeftCommand, "Back");
    addControl(T::RightCommand, "Start");
}

void GamepadDevice::setAxis(PadAxis a, float value) {
    // Count is the array's size, not an axis, and would index past its end.
    if (a == PadAxis::Count) return;
    axes_[static_cast<size_t>(a)] = std::clamp(value, -1.0f, 1.0f);
}

void GamepadDevice::setButton(PadButton b, bool down) {
    if (b == PadButton::Count) return;
    buttons_[static_cast<size_t>(b)] = down;
    // Latched until the next update; letting go clears only buttons_.
    if (down) pressedSince_[static_cast<size_t>(b)] = true;
}

void GamepadDevice::releaseAll() {
    axes_.fill(0);
    buttons_.fill(false);
    // Without this, a press latched before the release would still reach its control on the next
    // update.
    forgetPresses();
}

void GamepadDevice::update(uint64_t, float) {
    // The pad reports Y downwards; controls have Y up.
    updateLeftStickWithValue({axis(PadAxis::LeftX), -axis(PadAxis::LeftY)});
    updateRightStickWithValue({axis(PadAxis::RightX), -axis(PadAxis::RightY)});
    // Readings up to 0.1 count as rest; those above pass unscaled, so 0.12 stays 0.12.
    auto trigger = [](float v) { return v > 0.1f ? v : 0.0f; };
    updateWithValue(T::LeftTrigger, trigger(axis(PadAxis::TriggerLeft)));
    updateWithValue(T::RightTrigger, trigger(axis(PadAxis::TriggerRight)));
    // A button pressed and released between two updates has buttons_ false but pressedSince_ true,
    // so it is fed as down on this tick and as up on the next.
    for (const auto& b : kButtons) updateWithState(b.control, button(b.button) || pressedSince_[static_cast<size_t>(b.button)]);
    forgetPresses();
}

void GamepadDevice::applyVibration(float leftMotor, float rightMotor) {
    // A pad built with an empty sink drops the request here.
    if (rumble_) rumble_(leftMotor, rightMotor);
}
