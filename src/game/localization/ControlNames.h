// What the game calls a key or a pad's button on screen: a key by its name ("Space",
// "Left Shift", "J"), a pad's button by what is printed on that pad ("A" on an Xbox
// pad, "Cross" on a PlayStation pad, "B" on a Nintendo pad for the same bottom face
// button), and the texts that name the controls of play filled with the bound ones.
#pragma once

#include "game/player/KeyBindings.h"
#include "platform/input/InputControlType.h"
#include "platform/input/InputSystem.h"
#include "platform/input/Key.h"
#include "platform/input/PadNames.h"

#include <string>

class Engine;

namespace controlnames {

// The key's name in the language (the few common keys have one in the language
// files, the rest keep SDL's name).
std::string keyLabel(Key key);
// The button's name on a pad of `kind` (stick directions and the d-pad have none).
std::string padLabel(PadKind kind, InputControlType button);
// The kind of the pad in use: the active device when it is a pad, else the first pad
// attached; Generic when there is none.
PadKind padKindInUse(Engine& engine);
// The name of what makes `action` on that kind of device: the bound key, the bound
// pad button (the stick for moving and turning), the touch control.
std::string actionLabel(Engine& engine, keybindings::Action action, InputKind kind);

// `text` with {jump}, {walk}, {pause}, {restart} named for the device kind (the bound
// key, or the pad's bound button by its kind) and {confirm} (the menus' confirm: Enter,
// the pad's bottom face button).
std::string fill(Engine& engine, std::string text, InputKind kind);

}  // namespace controlnames
