// The record files of the data folder. Every write replaces its file atomically and
// keeps a checksum record beside it (name.sum), so that damage on disk is found;
// save.dat and settings.dat also keep the previous good file as name.bak and fall back
// to it.
#pragma once

#include "game/data/GameData.h"
#include "game/data/GameSave.h"
#include "game/data/GameSettings.h"

#include <optional>
#include <string>

// The data folder's path followed by "/save.dat" (and so on); the folder is the
// engine's DataFolder service.
std::string dataFilePath(std::string_view fileName);

// Throw std::runtime_error (FileError for file faults) with a message naming the file;
// a file that does not match its checksum record is refused as damaged.
GameData readGameDataFile(const std::string& path);
GameSave readGameSaveFile(const std::string& path);
GameSettings readGameSettingsFile(const std::string& path);
void writeGameSaveFile(const std::string& path, const GameSave& save);
// Backs up the file there now when it is good (as writeGameDataWithBackup).
void writeGameSettingsFile(const std::string& path, const GameSettings& settings);

template <class Record>
struct LoadedRecord {
    Record data;
    // Set when `path` could not be read and its backup was loaded instead: why.
    std::optional<std::string> primaryFailure;
};
using LoadedGameData = LoadedRecord<GameData>;
std::string backupPathOf(const std::string& path);
// Reads `path`, or its backup when `path` is damaged. Throws the failure of `path`
// when neither can be read.
LoadedGameData readGameDataWithBackup(const std::string& path);
LoadedRecord<GameSettings> readGameSettingsWithBackup(const std::string& path);
// When `path` is missing and its backup holds a readable record, puts that record back
// at `path` (the backup stays) and returns true.
bool restoreGameDataFromBackup(const std::string& path);
// `path` is damaged and its backup is good: the damaged bytes are kept aside
// (keepUnreadableAside) and the backup's bytes put back at `path`. Returns where the
// damaged bytes went; throws FileError when they could not be moved or replaced.
std::string replaceDamagedWithBackup(const std::string& path);
// Copies the file now at `path` to the backup when it holds a readable record, then
// writes `data`. Throws when `data` cannot be written; a failed backup is only logged.
void writeGameDataWithBackup(const std::string& path, const GameData& data);
