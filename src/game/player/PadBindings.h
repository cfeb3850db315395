// The pad's buttons for the actions of play that a button makes (walk, jump, pause,
// restart), kept in the preference store beside the keys ("PadJump": "x", by SDL's
// button names) and read wherever a pad's button is read, so a change holds from the
// next frame and at every start. The sticks move and turn as they are; the d-pad moves
// and runs the menus, so it is never bound. Two actions never share a button.
#pragma once

#include "game/player/KeyBindings.h"
#include "platform/input/InputControlType.h"

#include <optional>
#include <string_view>
#include <vector>

class Engine;
class InputControl;
class InputDevice;

namespace padbindings {

using keybindings::Action;

// Whether the pad has a button for `a` at all (the stick actions and mouse look do not).
bool bindable(Action a);
// The buttons a player may give an action: the four face buttons, Back and Start, the
// stick buttons, the bumpers and the triggers.
const std::vector<InputControlType>& buttons();
// SDL's name of a button ("a", "leftshoulder", "righttrigger"), and back.
std::string_view buttonName(InputControlType button);
std::optional<InputControlType> buttonFromName(std::string_view name);

// The button that makes `a` now (Count for an action without one). A stored name that
// is no button reads as the default; stored buttons that clash read as the defaults.
InputControlType button(Engine& engine, Action a);
// The control of `device` that makes `a`: the bound button on a pad, the fixed control
// on the game's other devices (the keyboard's own device, the touch controls).
const InputControl& control(Engine& engine, const InputDevice& device, Action a);

enum class BindResult { Bound, Conflict, NotAButton };
BindResult bind(Engine& engine, Action a, InputControlType button);
// The action that has `button`, or Action::Count.
Action actionOf(Engine& engine, InputControlType button);
void resetDefaults(Engine& engine);

}  // namespace padbindings
