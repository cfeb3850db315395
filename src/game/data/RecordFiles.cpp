/*
 * Connects the record streams to files on disk. Reads go through readRecord, which loads the bytes
 * and adds the path to decoding errors; writes encode the whole record before the file is
 * replaced. Game data also has a backup: writeGameDataWithBackup renews it, readGameDataWithBackup
 * falls back on it, and restoreGameDataFromBackup copies it into place when the main file is gone.
 */
#include "game/data/RecordFiles.h"

#include "game/data/RecordStreams.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"

#include <exception>
#include <stdexcept>

namespace {

template <class F>
auto readRecord(const std::string& path, F&& parse) {
    // Stays outside the try, or the path would appear twice in the message.
    const auto bytes = readFileBytes(path);  // FileError names the file already
    try {
        return parse(bytes);
    } catch (const std::exception& e) {
        throw std::runtime_error(path + ": " + e.what());
    }
}

}  // namespace

std::string dataFilePath(std::string_view fileName) {
    return Engine::current().services().get<DataFolder>().path() + "/" + std::string(fileName);
}

GameData readGameDataFile(const std::string& path) { return readRecord(path, readGameData); }
GameSave readGameSaveFile(const std::string& path) { return readRecord(path, readGameSave); }
GameSettings readGameSettingsFile(const std::string& path) { return readRecord(path, readGameSettings); }

void writeGameSaveFile(const std::string& path, const GameSave& save) { writeFileAtomic(path, writeGameSave(save)); }

void writeGameSettingsFile(const std::string& path, const GameSettings& settings) {
    writeFileAtomic(path, writeGameSettings(settings));
}

std::string backupPathOf(const std::string& path) { return path + ".bak"; }

LoadedGameData readGameDataWithBackup(const std::string& path) {
    try {
        return {readGameDataFile(path), std::nullopt};
    } catch (const std::exception& primary) {
        const std::string backup = backupPathOf(path);
        if (!fileExists(backup)) throw;
        // Saved here because the inner catch has its own current exception; a bare throw there
        // would report the backup's failure instead of the main file's.
        const std::exception_ptr failure = std::current_exception();
        try {
            return {readGameDataFile(backup), std::string(primary.what())};
        } catch (const std::exception&) {
            std::rethrow_exception(failure);
        }
    }
}

bool restoreGameDataFromBackup(const std::string& path) {
    const std::string backup = backupPathOf(path);
    // A file that exists is left alone here, even a damaged one; that case belongs to
    // readGameDataWithBackup.
    if (fileExists(path) || !fileExists(backup)) return false;
    try {
        const auto bytes = readFileBytes(backup);
        // Decoded only as a test: a damaged backup throws here, before it is copied. The bytes
        // then go over unchanged.
        readGameData(bytes);
        writeFileAtomic(path, bytes);
        return true;
    } catch (const std::exception& e) {
        logWarning("the backup " + backup + " could not be restored: " + e.what());
        return false;
    }
}

void writeGameDataWithBackup(const std::string& path, const GameData& data) {
    // Encoding comes first, so a failure in it leaves both the file and its backup as they were.
    const auto bytes = writeGameData(data);
    if (fileExists(path)) {
        try {
            const auto previous = readFileBytes(path);
            readGameData(previous);  // only a good record replaces the backup
            writeFileAtomic(backupPathOf(path), previous);
        } catch (const std::exception& e) {
            logWarning("no backup of " + path + " made: " + e.what());
        }
    }
    writeFileAtomic(path, bytes);
}
