/*
 * Looks up a control type's name in a table indexed by the enumerator's value.
 */
#include "platform/input/InputControlType.h"

#include <array>

std::string_view controlTypeName(InputControlType type) {
    // The order must match the enum exactly. An enumerator added without its string would still
    // compile, leaving the last name empty and shifting those after the gap.
    static constexpr std::array<std::string_view, kInputControlTypeCount> names = {
        "LeftStickUp",  "LeftStickDown",  "LeftStickLeft",  "LeftStickRight",  "LeftStickButton",
        "RightStickUp", "RightStickDown", "RightStickLeft", "RightStickRight", "RightStickButton",
        "DPadUp",       "DPadDown",       "DPadLeft",       "DPadRight",       "Action1",
        "Action2",      "Action3",        "Action4",        "LeftBumper",      "RightBumper",
        "LeftTrigger",  "RightTrigger",   "Back",           "Select",          "Start",
        "Menu",         "Pause",          "System",         "LeftCommand",     "RightCommand"};
    auto i = static_cast<size_t>(type);
    // Count gives "None", as does a negative value, which becomes a huge index when cast.
    return i < names.size() ? names[i] : std::string_view("None");
}
