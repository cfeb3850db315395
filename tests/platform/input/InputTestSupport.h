// A headless engine with the input service installed, and a keyboard-style device like
// the game's own: Space feeds the first action, A/D/W/S the left stick.
#pragma once

#include "platform/core/Engine.h"
#include "platform/input/InputModule.h"
#include "platform/input/InputSystem.h"

#include <memory>
#include <vector>

struct InputFixture {
    Engine engine{Engine::Options{.headless = true, .seed = 1, .echoLog = false}};
    InputSystem& input = installInput(engine);
    void frame() { engine.runFrame(1 / 60.f); }
};

class KeysDevice : public InputDevice {
public:
    explicit KeysDevice(Keyboard& k) : InputDevice("Keys"), keyboard_(k) {
        addControl(InputControlType::Action1, "A");
        addControl(InputControlType::Pause, "Pausa");
    }
    void update(uint64_t tick, float dt) override {
        ticks.push_back(tick);
        lastDelta = dt;
        Vec2 v(float(keyboard_.held(Key::D)) - float(keyboard_.held(Key::A)),
               float(keyboard_.held(Key::W)) - float(keyboard_.held(Key::S)));
        updateLeftStickWithValue(v);
        updateRightStickWithRawValue(Vec2(0));
        updateWithState(InputControlType::Action1, keyboard_.held(Key::Space));
    }
    std::vector<uint64_t> ticks;
    float lastDelta = 0;

private:
    Keyboard& keyboard_;
};
