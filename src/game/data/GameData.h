// The player's whole progress, as kept in save.dat.
#pragma once

#include "game/data/LevelData.h"
#include "game/data/SkinSave.h"

#include <optional>
#include <vector>

struct GameData {
    int levelcomplete = 0;  // highest level finished; 1 in a new game
    int CurrentLevel = 0;   // level finished last; 1 in a new game
    bool tutorialComplete = false;
    // Either list may be missing (null) in a record written before it existed.
    std::optional<std::vector<LevelData>> LevelsData = std::vector<LevelData>{};
    std::optional<std::vector<Brambel::ScriptableObjects::Model::SkinSave>> SkinSave =
        std::vector<Brambel::ScriptableObjects::Model::SkinSave>{};

    GameData() = default;
    // Both lists empty.
    GameData(int levelcomplete_, int CurrentLevel_, bool tutorialComplete_)
        : levelcomplete(levelcomplete_), CurrentLevel(CurrentLevel_), tutorialComplete(tutorialComplete_) {}

    // The first entry for the level, or null.
    const LevelData* findLevel(int id) const;
    LevelData* findLevel(int id);

    bool operator==(const GameData&) const = default;
};
