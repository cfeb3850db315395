// The achievements screen of the games service in the player's language: the
// titles of the twelve achievements the game knows.
#pragma once

#include "platform/sdk/GamesPlatform.h"

AchievementsScreen localizedAchievements();
