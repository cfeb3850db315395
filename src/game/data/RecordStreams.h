// The progress, play-time and settings records as binary object streams (save.dat,
// gamesave.dat, settings.dat), in the exact layout of the .NET serializer.
#pragma once

#include "game/data/GameData.h"
#include "game/data/GameSave.h"
#include "game/data/GameSettings.h"

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace nrbf {
class Value;
}

// The code library that the stream names for the game's own classes.
inline constexpr std::string_view kGameLibrary = "Brambel.Game, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
inline constexpr std::string_view kGameSettingsClass = "GameOptionManager+GameSettings";

// A stream that is well formed but does not hold the expected record (a root of
// another class, a member missing or of the wrong type).
class RecordError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::vector<std::uint8_t> writeGameData(const GameData& data);
std::vector<std::uint8_t> writeGameSave(const GameSave& save);
std::vector<std::uint8_t> writeGameSettings(const GameSettings& settings);

// Classes are found by name whatever library the stream gives them. Throw
// nrbf::FormatError for a damaged stream and RecordError for another record.
GameData readGameData(std::span<const std::uint8_t> bytes);
GameSave readGameSave(std::span<const std::uint8_t> bytes);
GameSettings readGameSettings(std::span<const std::uint8_t> bytes);

// The same from an already read stream's root.
GameData gameDataFrom(const nrbf::Value& root);
GameSave gameSaveFrom(const nrbf::Value& root);
GameSettings gameSettingsFrom(const nrbf::Value& root);
