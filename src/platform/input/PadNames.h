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

// The family a pad belongs to, by the labels on its buttons (SDL tells it): the same
// place on the pad is "A" on an Xbox pad, "Cross" on a PlayStation pad and "B" on a
// Nintendo pad.
enum class PadKind : int { Generic, Xbox, PlayStation, Nintendo };

std::optional<PadAxis> padAxisFromName(std::string_view name);
std::optional<PadButton> padButtonFromName(std::string_view name);
std::string_view padAxisName(PadAxis axis);
std::string_view padButtonName(PadButton button);
// "xbox", "playstation", "nintendo", "generic" (the input script's words).
std::optional<PadKind> padKindFromName(std::string_view name);
