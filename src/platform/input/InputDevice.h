// A device of the input-device service: a gamepad, the touch controls, or a device the
// game defines itself by overriding the per-tick update and feeding its controls there.
#pragma once

#include "platform/core/Math.h"
#include "platform/input/InputControl.h"
#include "platform/input/TwoAxisControl.h"

#include <array>
#include <cstdint>
#include <string>

class InputDevice {
public:
    explicit InputDevice(std::string name = "Unknown Device");
    virtual ~InputDevice() = default;
    InputDevice(const InputDevice&) = delete;
    InputDevice& operator=(const InputDevice&) = delete;

    const std::string& name() const { return name_; }

    // Called by the service once per input tick while the device is attached and the
    // service is enabled, before the tick's values become current. Feed controls here.
    virtual void update(uint64_t tick, float deltaTime);

    // Every control type has a control; declared ones carry the device's own name.
    InputControl& addControl(InputControlType type, const std::string& name);
    bool hasControl(InputControlType type) const { return declared_[index(type)]; }
    InputControl& control(InputControlType type) { return controls_[index(type)]; }
    const InputControl& control(InputControlType type) const { return controls_[index(type)]; }

    // How far a pointer dragged to look around this tick (a finger on the look area),
    // in screen widths to the right and screen heights up; 0 on devices without one.
    Vec2 lookMotion() const { return lookMotion_; }

    const TwoAxisControl& leftStick() const { return leftStick_; }
    const TwoAxisControl& rightStick() const { return rightStick_; }
    const TwoAxisControl& dPad() const { return dPad_; }
    // The d-pad while it is pressed, otherwise the left stick.
    const TwoAxisControl& direction() const { return direction_; }
    TwoAxisControl& leftStick() { return leftStick_; }
    TwoAxisControl& rightStick() { return rightStick_; }
    TwoAxisControl& direction() { return direction_; }

    const InputControl& action1() const { return control(InputControlType::Action1); }
    const InputControl& action2() const { return control(InputControlType::Action2); }
    const InputControl& action3() const { return control(InputControlType::Action3); }
    const InputControl& action4() const { return control(InputControlType::Action4); }
    InputControl& action1() { return control(InputControlType::Action1); }
    InputControl& action2() { return control(InputControlType::Action2); }
    const InputControl& leftCommand() const { return control(InputControlType::LeftCommand); }
    const InputControl& rightCommand() const { return control(InputControlType::RightCommand); }
    const InputControl& pause() const { return control(InputControlType::Pause); }
    const InputControl& start() const { return control(InputControlType::Start); }

    // Vibration, each motor 0 to 1. Devices that cannot vibrate keep the request and
    // ignore it. A duration of 0 or less lasts until stopVibration.
    virtual bool canVibrate() const { return false; }
    void vibrate(float intensity) { vibrate(intensity, intensity); }
    void vibrate(float leftMotor, float rightMotor);
    void vibrateFor(float intensity, float seconds);
    void stopVibration() { vibrate(0, 0); }
    Vec2 vibration() const { return vibration_; }

    // The last tick on which one of its controls changed to a non-zero value (0: never).
    uint64_t lastInputTick() const { return lastInputTick_; }
    // Zeroes every control (see InputControl::clearInputState).
    void clearInputState();

    // Service side: one tick is begin, update, commit.
    void commitTick(uint64_t tick);
    void commitZero(uint64_t tick);
    // Ends a timed vibration whose time is up (`now` in real seconds).
    void expireVibration(double now);
    void setClock(double now) { clock_ = now; }

protected:
    // Feeding from update(). "Processed" sticks go through the radial dead zone.
    void updateWithValue(InputControlType type, float value) { control(type).feed(value); }
    void updateWithState(InputControlType type, bool pressed) { control(type).feed(pressed); }
    void updateLeftStickWithValue(Vec2 v) { feedStick(leftFed_, applyRadialDeadZone(v)); }
    void updateLeftStickWithRawValue(Vec2 v) { feedStick(leftFed_, v); }
    void updateRightStickWithValue(Vec2 v) { feedStick(rightFed_, applyRadialDeadZone(v)); }
    void updateRightStickWithRawValue(Vec2 v) { feedStick(rightFed_, v); }
    // Adds to this tick's look motion.
    void updateLookMotion(Vec2 v) { lookFed_ += v; }
    // Reaches the hardware; the base keeps nothing beyond vibration().
    virtual void applyVibration(float /*leftMotor*/, float /*rightMotor*/) {}

private:
    struct StickFeed {
        Vec2 value{0};
        bool fed = false;
    };
    static size_t index(InputControlType t) { return static_cast<size_t>(t); }
    static void feedStick(StickFeed& s, Vec2 v);
    Vec2 stickFrom(StickFeed& fed, InputControlType up, InputControlType down, InputControlType left, InputControlType right);
    void splitStick(const TwoAxisControl& s, InputControlType up, InputControlType down, InputControlType left, InputControlType right);
    void commitDerived();
    void noteInput(uint64_t tick);

    std::string name_;
    std::array<InputControl, kInputControlTypeCount> controls_;
    std::array<bool, kInputControlTypeCount> declared_{};
    TwoAxisControl leftStick_, rightStick_, dPad_, direction_;
    StickFeed leftFed_, rightFed_;
    Vec2 lookFed_{0}, lookMotion_{0};
    Vec2 vibration_{0};
    double vibrationEnd_ = -1;
    double clock_ = 0;
    uint64_t lastInputTick_ = 0;
};
