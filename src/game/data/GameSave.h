// A play-time record kept in gamesave.dat: level results and the hours, minutes and
// seconds played. Nothing in the game drives it yet; it catches its own failures.
#pragma once

#include "game/data/LevelData.h"

#include <optional>
#include <vector>

struct GameSave {
    std::optional<std::vector<::LevelData>> LevelData;  // no list until one is given
    int Playedhours = 0;
    int Playedminutes = 0;
    int Playedsecs = 0;

    GameSave& GetData() { return *this; }
    // Writes this record (not `data`) to gamesave.dat; failures go to the error log.
    void SaveFile(const GameSave& data);
    // Replaces this record's values with the file's; on any failure they stay as they were.
    void LoadFile();

    bool operator==(const GameSave&) const = default;
};
