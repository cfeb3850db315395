// The kinds of control an input device can have: stick directions, d-pad, actions,
// bumpers and triggers, the command buttons. A device declares the ones it has.
#pragma once

#include <cstddef>
#include <string_view>

enum class InputControlType : int {
    LeftStickUp,
    LeftStickDown,
    LeftStickLeft,
    LeftStickRight,
    LeftStickButton,
    RightStickUp,
    RightStickDown,
    RightStickLeft,
    RightStickRight,
    RightStickButton,
    DPadUp,
    DPadDown,
    DPadLeft,
    DPadRight,
    Action1,
    Action2,
    Action3,
    Action4,
    LeftBumper,
    RightBumper,
    LeftTrigger,
    RightTrigger,
    Back,
    Select,
    Start,
    Menu,
    Pause,
    System,
    // Derived: a gamepad's Back/Select and Start/Menu/Pause, whatever the pad calls them.
    LeftCommand,
    RightCommand,
    Count
};

inline constexpr size_t kInputControlTypeCount = static_cast<size_t>(InputControlType::Count);

// "LeftStickUp", "Action1"... (the enumerator's name).
std::string_view controlTypeName(InputControlType type);
