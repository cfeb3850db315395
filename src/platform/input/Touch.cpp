/*
 * Matches a phase name exactly, case included; other text gives nullopt.
 */
#include "platform/input/Touch.h"

std::optional<TouchPhase> touchPhaseFromName(std::string_view name) {
    if (name == "down") return TouchPhase::Down;
    if (name == "move") return TouchPhase::Move;
    if (name == "up") return TouchPhase::Up;
    return std::nullopt;
}
