// The keyboard's actions in play and the keys that make them, kept in the preference
// store (prefs.json: "KeyJump": "Space", by SDL key name) and read wherever a key is
// read, so a change holds from the next frame and at every start. Two actions never
// share a key: a binding that would is refused.
#pragma once

#include "platform/input/Key.h"

#include <array>
#include <cstddef>

class Engine;

namespace keybindings {

enum class Action { Forward, Back, Left, Right, Walk, Jump, TurnLeft, TurnRight, TiltUp, TiltDown, MouseLook, Pause, Restart, Count };
inline constexpr std::size_t kActionCount = static_cast<std::size_t>(Action::Count);

struct ActionInfo {
    const char* prefKey;  // "KeyJump"
    const char* textKey;  // its name in the language files
    Key defaultKey;
    Key alsoKey;  // a second key that stays with it (the camera's arrows, Escape), or None
};
const ActionInfo& info(Action a);

using Keys = std::array<Key, kActionCount>;
// Every action's key. A stored name that is not a key reads as the default; stored keys
// that clash (a file edited by hand) give the defaults for all, with one warning.
Keys current(Engine& engine);
Key key(Engine& engine, Action a);
// Whether `k` makes `a` now (its key or its fixed second key).
bool held(Engine& engine, Action a);
bool wentDown(Engine& engine, Action a);

enum class BindResult { Bound, Conflict, NotAKey };
// Binds `k` to `a` unless another action has it (its key or second key), or it is no key.
BindResult bind(Engine& engine, Action a, Key k);
// The action that has `k`, or Action::Count.
Action actionOf(const Keys& keys, Key k);
// Every action back to its default key.
void resetDefaults(Engine& engine);

}  // namespace keybindings
