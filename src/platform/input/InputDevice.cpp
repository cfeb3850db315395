/*
 * Turns the values fed to a device during a tick into the current state of its controls, sticks,
 * d-pad and look motion, and keeps its vibration request. Feeds stay pending until commitTick
 * publishes them in order: sticks and d-pad, then the single controls, then what is derived from
 * them. commitZero takes its place while the service is disabled. Both end in noteInput, whose
 * tick number the service compares to choose the active device.
 */
#include "platform/input/InputDevice.h"

#include <algorithm>

using T = InputControlType;

InputDevice::InputDevice(std::string name) : name_(std::move(name)) {
    for (size_t i = 0; i < kInputControlTypeCount; ++i) {
        // Each control sits at the position of its enum value, so index() is a plain cast and
        // control() needs no search.
        auto type = static_cast<InputControlType>(i);
        controls_[i] = InputControl(type, std::string(controlTypeName(type)));
    }
}

void InputDevice::update(uint64_t, float) {}

InputControl& InputDevice::addControl(InputControlType type, const std::string& name) {
    InputControl& c = controls_[index(type)];
    c = InputControl(type, name);
    declared_[index(type)] = true;
    return c;
}

void InputDevice::vibrate(float leftMotor, float rightMotor) {
    vibration_ = Vec2(std::clamp(leftMotor, 0.0f, 1.0f), std::clamp(rightMotor, 0.0f, 1.0f));
    vibrationEnd_ = -1;
    applyVibration(vibration_.x, vibration_.y);
}

void InputDevice::vibrateFor(float intensity, float seconds) {
    vibrate(intensity);
    // vibrate has just cleared the deadline, so it has to be set afterwards. With clock_ at 10.0
    // and 0.4 seconds, the first tick at 10.4 or later stops the motors.
    if (seconds > 0) vibrationEnd_ = clock_ + seconds;
}

void InputDevice::expireVibration(double now) {
    clock_ = now;
    if (vibrationEnd_ >= 0 && now >= vibrationEnd_) stopVibration();
}

void InputDevice::clearInputState() {
    for (auto& c : controls_) c.clearInputState();
    leftStick_.clearInputState();
    rightStick_.clearInputState();
    lookFed_ = lookMotion_ = Vec2(0);
    dPad_.clearInputState();
    direction_.clearInputState();
}

void InputDevice::feedStick(StickFeed& s, Vec2 v) {
    // The longest vector fed in a tick wins: (0.2, 0) and then (0.9, 0) leaves (0.9, 0). The first
    // feed is taken even when it is zero, so a centred stick still overrides its direction
    // controls.
    if (!s.fed || glm::length(v) > glm::length(s.value)) s.value = v;
    s.fed = true;
}

// A stick fed as a whole wins over its four direction controls fed one by one.
Vec2 InputDevice::stickFrom(StickFeed& fed, T up, T down, T left, T right) {
    Vec2 v =
        fed.fed ? fed.value : Vec2(control(right).pending() - control(left).pending(), control(up).pending() - control(down).pending());
    fed = {};
    return glm::clamp(v, Vec2(-1), Vec2(1));
}

void InputDevice::splitStick(const TwoAxisControl& s, T up, T down, T left, T right) {
    control(up).commitValue(std::max(0.0f, s.y()));
    control(down).commitValue(std::max(0.0f, -s.y()));
    control(left).commitValue(std::max(0.0f, -s.x()));
    control(right).commitValue(std::max(0.0f, s.x()));
}

void InputDevice::commitTick(uint64_t tick) {
    leftStick_.commit(stickFrom(leftFed_, T::LeftStickUp, T::LeftStickDown, T::LeftStickLeft, T::LeftStickRight));
    rightStick_.commit(stickFrom(rightFed_, T::RightStickUp, T::RightStickDown, T::RightStickLeft, T::RightStickRight));
    Vec2 pad(control(T::DPadRight).pending() - control(T::DPadLeft).pending(),
             control(T::DPadUp).pending() - control(T::DPadDown).pending());
    dPad_.commit(glm::clamp(pad, Vec2(-1), Vec2(1)));

    // Commands take what the pad calls its Back/Select and Start/Menu/Pause buttons.
    auto& lc = control(T::LeftCommand);
    // Has to run before the loop below, or the commands would be committed without this tick's
    // buttons.
    lc.feed(std::max(control(T::Back).pending(), control(T::Select).pending()));
    auto& rc = control(T::RightCommand);
    rc.feed(std::max({control(T::Start).pending(), control(T::Menu).pending(), control(T::Pause).pending()}));

    for (size_t i = 0; i < kInputControlTypeCount; ++i) {
        auto t = static_cast<T>(i);
        // Stick directions get their values from splitStick instead. The range test needs each
        // stick's four directions to be contiguous in the enum.
        bool stickPart = (t >= T::LeftStickUp && t <= T::LeftStickRight) || (t >= T::RightStickUp && t <= T::RightStickRight);
        if (!stickPart) controls_[i].commit();
    }
    splitStick(leftStick_, T::LeftStickUp, T::LeftStickDown, T::LeftStickLeft, T::LeftStickRight);
    splitStick(rightStick_, T::RightStickUp, T::RightStickDown, T::RightStickLeft, T::RightStickRight);
    direction_.commit(dPad_.isPressed() ? dPad_.vector() : leftStick_.vector());
    lookMotion_ = lookFed_;
    lookFed_ = Vec2(0);
    noteInput(tick);
}

void InputDevice::commitZero(uint64_t tick) {
    for (auto& c : controls_) c.commitValue(0);
    // Drops stick values fed but not committed, so they can't surface in the first tick after
    // enabling.
    leftFed_ = rightFed_ = {};
    lookFed_ = lookMotion_ = Vec2(0);
    leftStick_.commit(Vec2(0));
    rightStick_.commit(Vec2(0));
    dPad_.commit(Vec2(0));
    direction_.commit(Vec2(0));
    noteInput(tick);
}

void InputDevice::noteInput(uint64_t tick) {
    bool input = false;
    // A release or a steadily held button doesn't count, only a change that ends away from zero.
    for (auto& c : controls_)
        if (c.hasChanged() && c.value() != 0) input = true;
    for (auto* s : {&leftStick_, &rightStick_, &dPad_})
        if (s->hasChanged() && s->isPressed()) input = true;
    if (lookMotion_ != Vec2(0)) input = true;
    if (input) lastInputTick_ = tick;
}
