#include "platform/app/ScriptedInput.h"

#include "platform/core/Engine.h"
#include "platform/input/Keyboard.h"

#include <fmt/format.h>

bool applyInputEvent(Engine& engine, const InputEvent& e) {
    Keyboard* keyboard = engine.services().find<Keyboard>();
    auto button = [](const std::string& n) {
        return n == "right" ? MouseButton::Right : n == "middle" ? MouseButton::Middle : MouseButton::Left;
    };
    switch (e.kind) {
        case InputEvent::Kind::Quit: return false;
        case InputEvent::Kind::KeyDown:
            if (keyboard) keyboard->press(keyFromName(e.name));
            break;
        case InputEvent::Kind::KeyUp:
            if (keyboard) keyboard->release(keyFromName(e.name));
            break;
        case InputEvent::Kind::MouseDown:
            if (keyboard) keyboard->pressMouse(button(e.name), e.position);
            break;
        case InputEvent::Kind::MouseUp:
            if (keyboard) keyboard->releaseMouse(button(e.name), e.position);
            break;
        case InputEvent::Kind::MouseMove:
            if (keyboard) keyboard->moveMouse(e.position);
            break;
        default:
            // Pads and touches reach the input-device service once it is installed.
            logWarning(fmt::format("Input script line {}: this event has no device to go to yet", e.line));
            break;
    }
    return true;
}
