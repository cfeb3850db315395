/*
 * Builds the achievements screen by pairing each identifier with its title in the current
 * language.
 */
#include "game/services/AchievementTitles.h"

#include <string>

#include "game/localization/LanguageManager.h"
#include "game/services/GPGSIds.h"

namespace {

std::string levelTitle(int level) {
    std::string text = LanguageManager::GetText("achievement_complete_level");
    // Only the first "{0}" is replaced; a translation without it is shown unchanged.
    if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, std::to_string(level));
    return text;
}

}  // namespace

AchievementsScreen localizedAchievements() {
    AchievementsScreen screen;
    screen.heading = LanguageManager::GetText("ui_achievements");
    auto ids = GPGSIds::achievements();
    screen.entries.push_back({*ids[0], LanguageManager::GetText("achievement_first_button")});
    // The pairing rests on the order of the array: 0 is the first button, 1 to 10 match the level
    // numbers, and 11 is the fall.
    for (int level = 1; level <= 10; ++level) screen.entries.push_back({*ids[static_cast<size_t>(level)], levelTitle(level)});
    screen.entries.push_back({*ids[11], LanguageManager::GetText("achievement_fell")});
    return screen;
}
