/*
 * Translates between the words for pad axes, buttons and kinds and their enum values. For axes and
 * buttons a name's position in its table is the enum value, so both directions share one table;
 * lookups are exact and case-sensitive.
 */
#include "platform/input/PadNames.h"

#include <array>

namespace {
// Must stay in PadAxis order: "lefttrigger" is at index 4, the value of TriggerLeft. A missing
// entry still compiles and leaves an empty name at the end.
constexpr std::array<std::string_view, static_cast<size_t>(PadAxis::Count)> kAxes = {"leftx",  "lefty",       "rightx",
                                                                                     "righty", "lefttrigger", "righttrigger"};
constexpr std::array<std::string_view, static_cast<size_t>(PadButton::Count)> kButtons = {
    "a",    "b",      "x",      "y",      "back", "guide", "start", "leftstick", "rightstick", "leftshoulder", "rightshoulder",
    "dpup", "dpdown", "dpleft", "dpright"};
}  // namespace

std::optional<PadAxis> padAxisFromName(std::string_view name) {
    for (size_t i = 0; i < kAxes.size(); ++i)
        if (kAxes[i] == name) return static_cast<PadAxis>(i);
    return std::nullopt;
}

std::optional<PadButton> padButtonFromName(std::string_view name) {
    for (size_t i = 0; i < kButtons.size(); ++i)
        if (kButtons[i] == name) return static_cast<PadButton>(i);
    return std::nullopt;
}

std::string_view padAxisName(PadAxis axis) {
    // A negative value turns into a huge size_t, so the one upper bound check rejects it as well
    // as Count.
    auto i = static_cast<size_t>(axis);
    return i < kAxes.size() ? kAxes[i] : "";
}

std::string_view padButtonName(PadButton button) {
    auto i = static_cast<size_t>(button);
    return i < kButtons.size() ? kButtons[i] : "";
}

std::optional<PadKind> padKindFromName(std::string_view name) {
    if (name == "generic") return PadKind::Generic;
    if (name == "xbox") return PadKind::Xbox;
    if (name == "playstation") return PadKind::PlayStation;
    if (name == "nintendo") return PadKind::Nintendo;
    return std::nullopt;
}
