/*
 * Finds the button or input control that makes an action, from a small table of actions and the
 * button names in the preferences. stored() builds the whole set on each call and returns the
 * defaults if two actions share a button; button(), control() for a pad, actionOf() and, through
 * it, bind() work from that set. The bindings are not cached, so a write to the preferences is all
 * a change needs.
 */
#include "game/player/PadBindings.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/GamepadDevice.h"
#include "platform/input/InputControl.h"
#include "platform/storage/PreferenceStore.h"

#include <algorithm>
#include <array>
#include <string>

namespace padbindings {

namespace {

using T = InputControlType;

struct PadAction {
    Action action;
    const char* prefKey;
    T defaultButton;
    T otherDevices;  // what the game's own devices feed for it
};
// Holds just the bindable actions, so a row number is not an Action value: Jump is row 1 here and
// 5 in the enum. That is why find() and place() search by action.
constexpr PadAction kActions[] = {
    {Action::Walk, "PadWalk", T::LeftStickButton, T::LeftStickButton},
    {Action::Jump, "PadJump", T::Action1, T::Action1},
    {Action::Pause, "PadPause", T::Start, T::RightCommand},
    {Action::Restart, "PadRestart", T::Back, T::LeftCommand},
};

struct Named {
    T button;
    const char* name;
};
// This list decides which buttons are offered, named and accepted by bind(). The names are also
// what the preferences hold, so changing one makes bindings saved under the old name read as the
// default.
constexpr Named kButtons[] = {
    {T::Action1, "a"},
    {T::Action2, "b"},
    {T::Action3, "x"},
    {T::Action4, "y"},
    {T::Back, "back"},
    {T::Start, "start"},
    {T::LeftStickButton, "leftstick"},
    {T::RightStickButton, "rightstick"},
    {T::LeftBumper, "leftshoulder"},
    {T::RightBumper, "rightshoulder"},
    {T::LeftTrigger, "lefttrigger"},
    {T::RightTrigger, "righttrigger"},
};

const PadAction* find(Action a) {
    for (const PadAction& p : kActions)
        if (p.action == a) return &p;
    return nullptr;
}

using Buttons = std::array<T, std::size(kActions)>;

Buttons stored(Engine& engine) {
    Buttons b{};
    for (std::size_t i = 0; i < std::size(kActions); ++i) b[i] = kActions[i].defaultButton;
    auto* prefs = engine.services().find<PreferenceStore>();
    if (!prefs) return b;
    // The stored names go into a copy, so b stays the plain defaults to return on a clash.
    Buttons read = b;
    for (std::size_t i = 0; i < std::size(kActions); ++i) {
        if (!prefs->hasKey(kActions[i].prefKey)) continue;
        if (auto named = buttonFromName(prefs->getString(kActions[i].prefKey))) read[i] = *named;
    }
    // Compares each pair once, with the defaults filled in: PadJump stored as "start" while Pause
    // has no entry clashes with Pause's default, and all four actions fall back.
    for (std::size_t i = 0; i < read.size(); ++i)
        for (std::size_t j = i + 1; j < read.size(); ++j)
            if (read[i] == read[j]) {
                static bool warned = false;
                if (!warned) logWarning("prefs.json gives one pad button to two actions: the default buttons are used");
                warned = true;
                return b;
            }
    return read;
}

// Gives the table's size for an action without a row; button() tests for that before it indexes.
std::size_t place(Action a) {
    for (std::size_t i = 0; i < std::size(kActions); ++i)
        if (kActions[i].action == a) return i;
    return std::size(kActions);
}

}  // namespace

bool bindable(Action a) { return find(a) != nullptr; }

const std::vector<InputControlType>& buttons() {
    // Built on the first call and kept, so the returned reference stays valid.
    static const std::vector<InputControlType> all = [] {
        std::vector<InputControlType> v;
        for (const Named& n : kButtons) v.push_back(n.button);
        return v;
    }();
    return all;
}

std::string_view buttonName(InputControlType button) {
    for (const Named& n : kButtons)
        if (n.button == button) return n.name;
    return "";
}

std::optional<InputControlType> buttonFromName(std::string_view name) {
    for (const Named& n : kButtons)
        if (name == n.name) return n.button;
    return std::nullopt;
}

InputControlType button(Engine& engine, Action a) {
    std::size_t i = place(a);
    return i < std::size(kActions) ? stored(engine)[i] : T::Count;
}

const InputControl& control(Engine& engine, const InputDevice& device, Action a) {
    const PadAction* p = find(a);
    // Static because the function returns a reference, which must outlive the call.
    static const InputControl none;  // never fed: reads released
    if (!p) return none;
    // Only a GamepadDevice follows the player's binding. On another device Pause is read from
    // RightCommand, whatever button the pad has for it.
    if (dynamic_cast<const GamepadDevice*>(&device)) return device.control(button(engine, a));
    return device.control(p->otherDevices);
}

Action actionOf(Engine& engine, InputControlType b) {
    Buttons now = stored(engine);
    for (std::size_t i = 0; i < now.size(); ++i)
        if (now[i] == b) return kActions[i].action;
    return Action::Count;
}

BindResult bind(Engine& engine, Action a, InputControlType b) {
    // A button without a name in kButtons is refused, as its stored binding could not be read
    // back.
    if (!find(a) || buttonName(b).empty()) return BindResult::NotAButton;
    Action owner = actionOf(engine, b);
    // Giving an action the button it already has is no conflict.
    if (owner != Action::Count && owner != a) return BindResult::Conflict;
    if (auto* prefs = engine.services().find<PreferenceStore>()) prefs->setString(find(a)->prefKey, std::string(buttonName(b)));
    return BindResult::Bound;
}

void resetDefaults(Engine& engine) {
    auto* prefs = engine.services().find<PreferenceStore>();
    if (!prefs) return;
    for (const PadAction& p : kActions) prefs->deleteKey(p.prefKey);
}

}  // namespace padbindings
