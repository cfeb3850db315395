// The game's own input device: the keyboard as a gamepad. W A S D drive a smoothed
// left stick, Q E and the arrow keys a smoothed right stick (the camera); Space, S, D
// and F are the four action buttons.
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
    // The camera keys' vector: Q and Left turn left, E and Right turn right, Up and
    // Down tilt; smoothed like the left stick.
    Vec2 lookVectorFromKeyboard(float deltaTime);
    static float ApplySmoothing(float lastValue, float thisValue, float deltaTime, float sensitivity);

    float kx = 0;
    float ky = 0;
    float lookX = 0;
    float lookY = 0;

private:
    Keyboard* keyboard() const;
};
