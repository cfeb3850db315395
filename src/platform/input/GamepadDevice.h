// A gamepad: raw axis and button state as its events report it, turned into the
// device's controls on every tick; rumble goes to whatever drives the pad (SDL, or
// nothing for a scripted pad, which only keeps the request).
#pragma once

#include "platform/input/InputDevice.h"
#include "platform/input/PadNames.h"

#include <array>
#include <functional>

class GamepadDevice : public InputDevice {
public:
    using RumbleSink = std::function<void(float leftMotor, float rightMotor)>;

    // `index` is the pad's slot in the service; `canRumble` is false for pads without motors.
    GamepadDevice(int index, std::string name, RumbleSink rumble, bool canRumble = true);

    int index() const { return index_; }
    // Which family of pad it is (what its buttons are called); Generic until told.
    PadKind kind() const { return kind_; }
    void setKind(PadKind kind) { kind_ = kind; }
    void setAxis(PadAxis axis, float value);
    void setButton(PadButton button, bool down);
    float axis(PadAxis a) const { return axes_[static_cast<size_t>(a)]; }
    bool button(PadButton b) const { return buttons_[static_cast<size_t>(b)]; }
    // A press let go before the next update still feeds its control once; while the input
    // service is off the presses are forgotten instead.
    void forgetPresses() { pressedSince_.fill(false); }
    // Lets go of everything (the pad was unplugged or the window lost focus).
    void releaseAll();

    void update(uint64_t tick, float deltaTime) override;
    bool canVibrate() const override { return canRumble_; }

protected:
    void applyVibration(float leftMotor, float rightMotor) override;

private:
    int index_;
    RumbleSink rumble_;
    bool canRumble_;
    PadKind kind_ = PadKind::Generic;
    std::array<float, static_cast<size_t>(PadAxis::Count)> axes_{};
    std::array<bool, static_cast<size_t>(PadButton::Count)> buttons_{};
    std::array<bool, static_cast<size_t>(PadButton::Count)> pressedSince_{};
};
