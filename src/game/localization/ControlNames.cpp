/*
 * Turns keys, pad buttons and actions into the names shown on screen. The fill function replaces
 * the tokens in a text through actionLabel, which looks up the control bound to the action and
 * passes it to keyLabel or padLabel. Pad names also depend on the kind of pad that padKindInUse
 * finds. Nothing is cached here, so a changed binding or another pad shows at the next call.
 */
#include "game/localization/ControlNames.h"

#include "game/localization/LanguageManager.h"
#include "game/player/PadBindings.h"
#include "platform/core/Engine.h"
#include "platform/input/GamepadDevice.h"

#include <array>

namespace controlnames {

namespace {

using T = InputControlType;

struct KeyText {
    Key key;
    const char* textKey;
};
// Only keys with a language text belong here; a key that is not listed falls back to keyName in
// keyLabel.
constexpr KeyText kKeyTexts[] = {
    {Key::Space, "ui_keyname_space"},   {Key::Return, "ui_keyname_return"},
    {Key::Escape, "ui_keyname_escape"}, {Key::LeftShift, "ui_keyname_left_shift"},
    {Key::Up, "ui_keyname_up"},         {Key::Down, "ui_keyname_down"},
    {Key::Left, "ui_keyname_left"},     {Key::Right, "ui_keyname_right"},
};

// Names by the place on the pad; a name starting with "ui_" is a language text.
struct PadText {
    T button;
    const char* generic;
    const char* xbox;
    const char* playstation;
    const char* nintendo;
};
// Rows go by position, so the Nintendo column swaps the letters: Action2 is B on an Xbox pad and A
// on a Nintendo one.
constexpr PadText kPadTexts[] = {
    {T::Action1, "A", "A", "ui_pad_cross", "B"},  {T::Action2, "B", "B", "ui_pad_circle", "A"},
    {T::Action3, "X", "X", "ui_pad_square", "Y"}, {T::Action4, "Y", "Y", "ui_pad_triangle", "X"},
    {T::Back, "Back", "View", "Share", "-"},      {T::Start, "Start", "Menu", "Options", "+"},
    {T::LeftStickButton, "LS", "LS", "L3", "LS"}, {T::RightStickButton, "RS", "RS", "R3", "RS"},
    {T::LeftBumper, "LB", "LB", "L1", "L"},       {T::RightBumper, "RB", "RB", "R1", "R"},
    {T::LeftTrigger, "LT", "LT", "L2", "ZL"},     {T::RightTrigger, "RT", "RT", "R2", "ZR"},
};

// "ui_pad_cross" is looked up in the language, while "LB" is returned as it stands. Names shorter
// than three characters are fine, as substr stops at the end.
std::string text(const char* name) {
    std::string_view n(name);
    return n.substr(0, 3) == "ui_" ? LanguageManager::GetText(n) : std::string(n);
}

bool movesWithTheLeftStick(keybindings::Action a) {
    using A = keybindings::Action;
    return a == A::Forward || a == A::Back || a == A::Left || a == A::Right;
}
bool turnsWithTheRightStick(keybindings::Action a) {
    using A = keybindings::Action;
    return a == A::TurnLeft || a == A::TurnRight || a == A::TiltUp || a == A::TiltDown;
}

}  // namespace

std::string keyLabel(Key key) {
    for (const KeyText& k : kKeyTexts)
        if (k.key == key) return LanguageManager::GetText(k.textKey);
    return keyName(key);
}

// Generic leaves the switch and takes the generic column. A button without a row gives an empty
// string.
std::string padLabel(PadKind kind, InputControlType button) {
    for (const PadText& p : kPadTexts) {
        if (p.button != button) continue;
        switch (kind) {
            case PadKind::Xbox: return text(p.xbox);
            case PadKind::PlayStation: return text(p.playstation);
            case PadKind::Nintendo: return text(p.nintendo);
            case PadKind::Generic: break;
        }
        return text(p.generic);
    }
    return "";
}

// The search through the attached devices lets a pad be named by its own kind even while the
// keyboard is the active device.
PadKind padKindInUse(Engine& engine) {
    auto* input = engine.services().find<InputSystem>();
    if (!input) return PadKind::Generic;
    if (auto* pad = dynamic_cast<GamepadDevice*>(&input->activeDevice())) return pad->kind();
    for (const auto& d : input->devices())
        if (auto* pad = dynamic_cast<GamepadDevice*>(d.get())) return pad->kind();
    return PadKind::Generic;
}

// For a pad, the stick actions are answered before the binding is asked for, since their label is
// the stick whatever is bound. A dash marks an action that has no control on that kind of device.
std::string actionLabel(Engine& engine, keybindings::Action action, InputKind kind) {
    switch (kind) {
        case InputKind::Keyboard: return keyLabel(keybindings::key(engine, action));
        case InputKind::Gamepad:
            if (movesWithTheLeftStick(action)) return LanguageManager::GetText("ui_pad_left_stick");
            if (turnsWithTheRightStick(action)) return LanguageManager::GetText("ui_pad_right_stick");
            if (!padbindings::bindable(action)) return "-";
            return padLabel(padKindInUse(engine), padbindings::button(engine, action));
        case InputKind::Touch:
            if (action == keybindings::Action::Jump) return LanguageManager::GetText("ui_touch_jump");
            if (action == keybindings::Action::Pause) return LanguageManager::GetText("ui_touch_pause");
            return "-";
    }
    return "";
}

std::string fill(Engine& engine, std::string text, InputKind kind) {
    using A = keybindings::Action;
    struct Token {
        const char* name;
        A action;
    };
    constexpr std::array<Token, 4> tokens{{{"{jump}", A::Jump}, {"{walk}", A::Walk}, {"{pause}", A::Pause}, {"{restart}", A::Restart}}};
    auto replace = [&text](std::string_view token, const std::string& with) {
        // The search goes on after the inserted name, so a name that itself contained the token
        // could not make this loop endless.
        for (std::size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + with.size()))
            text.replace(at, token.size(), with);
    };
    // A text without a brace returns before any binding or device is looked up, which matters to
    // callers that refill their text every frame.
    if (text.find('{') == std::string::npos) return text;
    for (const Token& t : tokens) replace(t.name, actionLabel(engine, t.action, kind));
    replace("{confirm}", kind == InputKind::Gamepad ? padLabel(padKindInUse(engine), T::Action1) : keyLabel(Key::Return));
    return text;
}

}  // namespace controlnames
