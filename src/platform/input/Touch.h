// A finger on the touch screen: its phase and its position as fractions of the window
// (0 0 top left, 1 1 bottom right), the same frame the mouse uses.
#pragma once

#include "platform/core/Math.h"

#include <optional>
#include <string_view>

enum class TouchPhase { Down, Move, Up };

struct TouchEvent {
    int finger = 0;
    TouchPhase phase = TouchPhase::Down;
    Vec2 position{0};
};

// "down", "move", "up".
std::optional<TouchPhase> touchPhaseFromName(std::string_view name);
