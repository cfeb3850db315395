/*
 * Works out which key makes each action by laying the stored names over a table of defaults, and
 * answers held and pressed questions from the result. Reads go through current(): stored() builds
 * the set, clashes() checks it as a whole, and one clash puts every action back on its default.
 * bind() and resetDefaults() write only to the preference store, so the next read sees the change
 * without being told.
 */
#include "game/player/KeyBindings.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/Keyboard.h"
#include "platform/storage/PreferenceStore.h"

#include <string>
#include <unordered_map>

namespace keybindings {

namespace {

// Indexed by the value of Action, so the rows must stay in the order of the enum: Action::Jump is
// 5, and info() takes row 5, KeyJump.
constexpr ActionInfo kActions[kActionCount] = {
    {"KeyForward", "ui_key_forward", Key::W, Key::None},
    {"KeyBack", "ui_key_back", Key::S, Key::None},
    {"KeyLeft", "ui_key_left", Key::A, Key::None},
    {"KeyRight", "ui_key_right", Key::D, Key::None},
    {"KeyWalk", "ui_key_walk", Key::LeftShift, Key::None},
    {"KeyJump", "ui_key_jump", Key::Space, Key::None},
    {"KeyTurnLeft", "ui_key_turn_left", Key::Q, Key::Left},
    {"KeyTurnRight", "ui_key_turn_right", Key::E, Key::Right},
    {"KeyTiltUp", "ui_key_tilt_up", Key::Up, Key::None},
    {"KeyTiltDown", "ui_key_tilt_down", Key::Down, Key::None},
    {"KeyMouseLook", "ui_key_mouse_look", Key::C, Key::None},
    {"KeyPause", "ui_key_pause", Key::Escape, Key::Escape},  // Escape is the phone's back key too
    {"KeyRestart", "ui_key_restart", Key::R, Key::None},
};

Keys defaults() {
    Keys k{};
    for (std::size_t i = 0; i < kActionCount; ++i) k[i] = kActions[i].defaultKey;
    return k;
}

// Keys are read several times a frame; a name is looked up among SDL's once.
Key parse(const std::string& name) {
    static std::unordered_map<std::string, Key> known;
    auto at = known.find(name);
    if (at != known.end()) return at->second;
    // Names come from a file and from rebinding, so the cache is emptied once it holds more than
    // 256 instead of growing without end.
    if (known.size() > 256) known.clear();
    return known[name] = keyFromName(name);
}

Keys stored(const PreferenceStore& prefs) {
    Keys k = defaults();
    for (std::size_t i = 0; i < kActionCount; ++i) {
        if (!prefs.hasKey(kActions[i].prefKey)) continue;
        Key parsed = parse(prefs.getString(kActions[i].prefKey));
        if (parsed != Key::None) k[i] = parsed;
    }
    return k;
}

// Checks the set after the defaults are filled in, so a stored key can clash with a default:
// KeyJump stored as W clashes with Forward's own W. An empty alsoKey matches nothing here, because
// stored() never lets None into the set.
bool clashes(const Keys& k) {
    for (std::size_t i = 0; i < kActionCount; ++i)
        for (std::size_t j = 0; j < kActionCount; ++j)
            if (i != j && (k[i] == k[j] || k[i] == kActions[j].alsoKey)) return true;
    return false;
}

}  // namespace

const ActionInfo& info(Action a) { return kActions[static_cast<std::size_t>(a)]; }

Keys current(Engine& engine) {
    auto* prefs = engine.services().find<PreferenceStore>();
    if (!prefs) return defaults();
    Keys k = stored(*prefs);
    if (!clashes(k)) return k;
    // This runs on each key read, several times a frame, so the warning is given once per run of
    // the program.
    static bool warned = false;
    if (!warned) logWarning("prefs.json gives one key to two actions: the default keys are used");
    warned = true;
    return defaults();
}

Key key(Engine& engine, Action a) { return current(engine)[static_cast<std::size_t>(a)]; }

bool held(Engine& engine, Action a) {
    auto* k = engine.services().find<Keyboard>();
    if (!k) return false;
    Key also = info(a).alsoKey;
    return k->held(key(engine, a)) || (also != Key::None && k->held(also));
}

bool wentDown(Engine& engine, Action a) {
    auto* k = engine.services().find<Keyboard>();
    if (!k) return false;
    Key also = info(a).alsoKey;
    return k->wentDown(key(engine, a)) || (also != Key::None && k->wentDown(also));
}

// Key::None must not be asked for: an empty alsoKey is None as well, so Forward, the first row,
// would be returned. bind() turns None away first.
Action actionOf(const Keys& keys, Key k) {
    for (std::size_t i = 0; i < kActionCount; ++i)
        if (keys[i] == k || kActions[i].alsoKey == k) return static_cast<Action>(i);
    return Action::Count;
}

BindResult bind(Engine& engine, Action a, Key k) {
    // Keys are stored by name, so one without a name could not be read back.
    if (k == Key::None || keyName(k).empty()) return BindResult::NotAKey;
    Keys keys = current(engine);
    Action owner = actionOf(keys, k);
    // An action may be given the key it already has, or its own second key, since the owner found
    // is then the action itself.
    if (owner != Action::Count && owner != a) return BindResult::Conflict;
    if (auto* prefs = engine.services().find<PreferenceStore>()) prefs->setString(info(a).prefKey, keyName(k));
    return BindResult::Bound;
}

void resetDefaults(Engine& engine) {
    auto* prefs = engine.services().find<PreferenceStore>();
    if (!prefs) return;
    for (const ActionInfo& a : kActions) prefs->deleteKey(a.prefKey);
}

}  // namespace keybindings
