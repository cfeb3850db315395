/*
 * Turns held keys into the state of a gamepad. The constructor registers the controls, and update
 * then feeds the base device two stick vectors and four buttons. The stick positions stay in kx,
 * ky, lookX and lookY between updates, because each smoothing step starts from the last result.
 * Movement, camera and jump go through the key bindings, while the other three buttons read fixed
 * keys. Without a current engine all keys count as released, so the sticks drift back to the
 * centre.
 */
#include "game/player/VirtualControllerHit.h"

#include "game/player/KeyBindings.h"
#include "platform/core/Engine.h"
#include "platform/input/Keyboard.h"

#include <algorithm>
#include <cmath>
#include <limits>

VirtualControllerHit::VirtualControllerHit() : InputDevice("Virtual Controller") {
    addControl(InputControlType::LeftStickLeft, "Left Stick Left");
    addControl(InputControlType::LeftStickRight, "Left Stick Right");
    addControl(InputControlType::LeftStickUp, "Left Stick Up");
    addControl(InputControlType::LeftStickDown, "Left Stick Down");
    addControl(InputControlType::RightStickLeft, "Right Stick Left");
    addControl(InputControlType::RightStickRight, "Right Stick Right");
    addControl(InputControlType::RightStickUp, "Right Stick Up");
    addControl(InputControlType::RightStickDown, "Right Stick Down");
    addControl(InputControlType::Action1, "A");
    addControl(InputControlType::Action2, "B");
    addControl(InputControlType::Action3, "X");
    addControl(InputControlType::Action4, "Y");
    addControl(InputControlType::Pause, "Pausa");
    addControl(InputControlType::Start, "Start");
}

// Looked up on each call instead of being stored, so no pointer can outlive the engine; null when
// there is no engine or no keyboard service.
Keyboard* VirtualControllerHit::keyboard() const {
    Engine* engine = Engine::tryCurrent();
    return engine ? engine->services().find<Keyboard>() : nullptr;
}

void VirtualControllerHit::update(uint64_t, float deltaTime) {
    updateLeftStickWithValue(GetVectorFromKeyboard(deltaTime, true));
    updateRightStickWithValue(lookVectorFromKeyboard(deltaTime));
    Keyboard* k = keyboard();
    auto held = [&](Key key) { return k && k->held(key); };
    Engine* engine = Engine::tryCurrent();
    updateWithState(InputControlType::Action1, engine && keybindings::held(*engine, keybindings::Action::Jump));
    updateWithState(InputControlType::Action2, held(Key::S));
    updateWithState(InputControlType::Action3, held(Key::D));
    updateWithState(InputControlType::Action4, held(Key::F));
}

Vec2 VirtualControllerHit::GetVectorFromKeyboard(float deltaTime, bool smoothed) {
    using keybindings::Action;
    Engine* engine = Engine::tryCurrent();
    auto held = [&](Action a) { return engine && keybindings::held(*engine, a); };
    // Opposite keys held together cancel out to 0. The axes are independent, so a diagonal aims at
    // (1, 1), which is longer than 1.
    float targetX = (held(Action::Left) ? -1.0f : 0.0f) + (held(Action::Right) ? 1.0f : 0.0f);
    float targetY = (held(Action::Forward) ? 1.0f : 0.0f) + (held(Action::Back) ? -1.0f : 0.0f);
    if (smoothed) {
        kx = ApplySmoothing(kx, targetX, deltaTime, Sensitivity);
        ky = ApplySmoothing(ky, targetY, deltaTime, Sensitivity);
    } else {
        // The raw value replaces the stored one, so a later smoothed call continues from here.
        kx = targetX;
        ky = targetY;
    }
    return {kx, ky};
}

Vec2 VirtualControllerHit::lookVectorFromKeyboard(float deltaTime) {
    using keybindings::Action;
    Engine* engine = Engine::tryCurrent();
    auto held = [&](Action a) { return engine && keybindings::held(*engine, a); };
    float targetX = (held(Action::TurnLeft) ? -1.0f : 0.0f) + (held(Action::TurnRight) ? 1.0f : 0.0f);
    float targetY = (held(Action::TiltUp) ? 1.0f : 0.0f) + (held(Action::TiltDown) ? -1.0f : 0.0f);
    lookX = ApplySmoothing(lookX, targetX, deltaTime, Sensitivity);
    lookY = ApplySmoothing(lookY, targetY, deltaTime, Sensitivity);
    return {lookX, lookY};
}

float VirtualControllerHit::ApplySmoothing(float lastValue, float thisValue, float deltaTime, float sensitivity) {
    // The lower bound keeps a sensitivity of zero or less from freezing the value at its last
    // position.
    sensitivity = std::clamp(sensitivity, 0.001f, 1.0f);
    float tolerance = std::max(0.000001f * std::max(std::fabs(sensitivity), 1.0f), std::numeric_limits<float>::denorm_min() * 8);
    // A sensitivity of 1 means no smoothing at all, whatever the frame time.
    if (std::fabs(1.0f - sensitivity) < tolerance) return thisValue;
    // The share of the remaining distance covered in this step. With sensitivity 0.4 and a frame
    // of 0.01 s it is 0.4, so a stick going from 0 to 1 reads 0.4, then 0.64. From 0.025 s upwards
    // it is capped at 1, which lands on the target instead of overshooting.
    float f = std::clamp(deltaTime * sensitivity * 100.0f, 0.0f, 1.0f);
    return lastValue + (thisValue - lastValue) * f;
}
