// The game's own input device: the keyboard as a gamepad. W A S D drive a smoothed
// left stick; Space, S, D and F are the four action buttons.
#pragma once

#include "platform/core/Math.h"
#include "platform/input/InputDevice.h"

class Keyboard;

class VirtualControllerHit : public InputDevice {
public:
    static constexpr float Sensitivity = 0.4f;

    VirtualControllerHit();

    void update(uint64_t tick, float deltaTime) override;

    // The W A S D vector, X right and Y up; smoothed towards the held keys when asked.
    Vec2 GetVectorFromKeyboard(float deltaTime, bool smoothed);
    static float ApplySmoothing(float lastValue, float thisValue, float deltaTime, float sensitivity);

    float kx = 0;
    float ky = 0;

private:
    Keyboard* keyboard() const;
};
