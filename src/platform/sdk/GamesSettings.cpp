/*
 * Turns sign-in mode names into values and back through one table.
 */
#include "platform/sdk/GamesSettings.h"

std::optional<GamesMode> parseGamesMode(std::string_view text) {
    for (auto& [mode, name] : EnumNames<GamesMode>::values)
        if (text == name) return mode;
    return std::nullopt;
}

std::string_view gamesModeName(GamesMode mode) {
    for (auto& [m, name] : EnumNames<GamesMode>::values)
        if (m == mode) return name;
    // Only a value outside the table gets here.
    return "signin";
}
