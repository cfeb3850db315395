// Gamepad axes and buttons, numbered and named as SDL's game-controller interface
// names them ("leftx", "lefty", "a", "back", "start", "dpup"...). Like SDL, Y axes
// are positive downwards.
#pragma once

#include <optional>
#include <string_view>

enum class PadAxis : int { LeftX, LeftY, RightX, RightY, TriggerLeft, TriggerRight, Count };
enum class PadButton : int {
    A,
    B,
    X,
    Y,
    Back,
    Guide,
    Start,
    LeftStick,
    RightStick,
    LeftShoulder,
    RightShoulder,
    DPadUp,
    DPadDown,
    DPadLeft,
    DPadRight,
    Count
};

std::optional<PadAxis> padAxisFromName(std::string_view name);
std::optional<PadButton> padButtonFromName(std::string_view name);
std::string_view padAxisName(PadAxis axis);
std::string_view padButtonName(PadButton button);
