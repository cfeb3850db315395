/*
 * Turns one parsed script event into the matching call on the engine's InputSystem, looking up its
 * key, button, axis or pad kind by name. The result only says whether the run should go on: false
 * for a quit event, true for everything else.
 */
#include "platform/app/ScriptedInput.h"

#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/input/PadNames.h"

#include <fmt/format.h>

bool applyInputEvent(Engine& engine, const InputEvent& e) {
    // Tested before the service is looked up, so a script can end a run that has no input service.
    if (e.kind == InputEvent::Kind::Quit) return false;
    InputSystem* input = engine.services().find<InputSystem>();
    if (!input) {
        logWarning(fmt::format("Input script line {}: no input service to feed", e.line));
        // The event is dropped with a warning, and the run continues.
        return true;
    }
    auto button = [](const std::string& n) {
        // The parser admits only left, right and middle, so the fallback stands for left.
        return n == "right" ? MouseButton::Right : n == "middle" ? MouseButton::Middle : MouseButton::Left;
    };
    switch (e.kind) {
        case InputEvent::Kind::KeyDown: input->handleKey(keyFromName(e.name), true); break;
        case InputEvent::Kind::KeyUp: input->handleKey(keyFromName(e.name), false); break;
        case InputEvent::Kind::MouseDown: input->handleMouseButton(button(e.name), true, e.position); break;
        case InputEvent::Kind::MouseUp: input->handleMouseButton(button(e.name), false, e.position); break;
        case InputEvent::Kind::MouseMove: input->handleMouseMove(e.position); break;
        case InputEvent::Kind::PadConnect: {
            GamepadDevice& pad = input->handlePadConnect(e.index);
            // Without a recognised kind the pad keeps the one it has.
            if (auto kind = padKindFromName(e.name)) pad.setKind(*kind);
            break;
        }
        case InputEvent::Kind::PadDisconnect: input->handlePadDisconnect(e.index); break;
        case InputEvent::Kind::PadAxis:
            if (auto axis = padAxisFromName(e.name)) input->handlePadAxis(e.index, *axis, e.value);
            break;
        case InputEvent::Kind::PadButtonDown:
        case InputEvent::Kind::PadButtonUp:
            if (auto b = padButtonFromName(e.name)) input->handlePadButton(e.index, *b, e.kind == InputEvent::Kind::PadButtonDown);
            break;
        case InputEvent::Kind::TouchDown: input->handleTouch(e.index, TouchPhase::Down, e.position); break;
        case InputEvent::Kind::TouchMove: input->handleTouch(e.index, TouchPhase::Move, e.position); break;
        case InputEvent::Kind::TouchUp: input->handleTouch(e.index, TouchPhase::Up, e.position); break;
        // Already handled at the top; listed so that the switch names every kind.
        case InputEvent::Kind::Quit: break;
    }
    return true;
}
