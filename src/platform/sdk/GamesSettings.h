// How the games-services stand-in answers this run's sign-in: the player signs
// in, the sign-in fails (no account, no network) or the player cancels it.
#pragma once

#include <optional>
#include <string_view>

#include "platform/assets/EnumNames.h"

enum class GamesMode { SignIn, Fail, Cancel };
template <>
struct EnumNames<GamesMode> {
    static constexpr std::pair<GamesMode, const char*> values[] = {
        {GamesMode::SignIn, "signin"}, {GamesMode::Fail, "fail"}, {GamesMode::Cancel, "cancel"}};
};

struct GamesSettings {
    GamesMode mode = GamesMode::SignIn;
    // Seconds between the sign-in request and its answer.
    float latency = 0.5f;
};

// "signin", "fail" or "cancel"; nothing for any other text.
std::optional<GamesMode> parseGamesMode(std::string_view text);
std::string_view gamesModeName(GamesMode mode);
