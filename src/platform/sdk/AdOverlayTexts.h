// The words the advertisement overlay shows, in the player's language when the game
// gives a source of texts; English otherwise. The game puts one in the engine's
// services; the overlay looks its keys up each time it shows.
#pragma once

#include <functional>
#include <string>
#include <string_view>

struct AdOverlayTexts {
    // The text of a key; a source that answers with the key itself (or nothing) leaves
    // the English text.
    std::function<std::string(std::string_view key)> source;

    std::string text(std::string_view key, std::string_view english) const;
    // `pattern` with "{0}" replaced by `value`.
    static std::string fill(std::string pattern, std::string_view value);
};

// Keys of the overlay's texts (the language files hold them in six languages).
namespace ad_text {
inline constexpr std::string_view kBadge = "ui_ad_badge";         // "Advertisement"
inline constexpr std::string_view kHeadline = "ui_ad_headline";   // the stand-in creative
inline constexpr std::string_view kEndsIn = "ui_ad_ends_in";      // "Ends in {0} s"
inline constexpr std::string_view kRewardIn = "ui_ad_reward_in";  // "Reward in {0} s"
}  // namespace ad_text
