/*
 * Reads and writes the record files, joining the checksummed file layer to the stream parsers. A
 * read passes through checkedBytes and then a parser, so bytes that match their checksum must
 * still parse before they count as a record. The backup helpers build on the same two steps: a
 * read falls back to the backup, and a write first turns the present file into the backup if it
 * passes both.
 */
#include "game/data/RecordFiles.h"

#include "game/data/RecordStreams.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/storage/CheckedFiles.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"

#include <exception>
#include <stdexcept>

namespace {

// The most a record file may hold: the largest real save is a few KiB.
constexpr std::size_t kMaxRecordBytes = 16u << 20;

std::vector<std::uint8_t> checkedBytes(const std::string& path) {
    CheckedBytes read = readFileChecked(path, kMaxRecordBytes);  // FileError names the file already
    // Only a proven mismatch is refused here; with any other result the bytes go on to the parser.
    if (read.check == FileCheck::Damaged)
        throw std::runtime_error(path + ": damaged on disk (its contents do not match " + checksumPathOf(path) + ")");
    return std::move(read.bytes);
}

template <class F>
auto readRecord(const std::string& path, F&& parse) {
    const auto bytes = checkedBytes(path);
    // Parsers see only bytes, so the path is put in front of their message here. checkedBytes
    // stays outside the try because its errors name the file already.
    try {
        return parse(bytes);
    } catch (const std::exception& e) {
        throw std::runtime_error(path + ": " + e.what());
    }
}

template <class Record, class Read>
LoadedRecord<Record> readWithBackup(const std::string& path, Read&& read) {
    try {
        return {read(path), std::nullopt};
    } catch (const std::exception& primary) {
        const std::string backup = backupPathOf(path);
        if (!fileExists(backup)) throw;
        // Kept because a plain throw in the inner handler would report the backup's failure
        // instead of that of the path asked for.
        const std::exception_ptr failure = std::current_exception();
        try {
            return {read(backup), std::string(primary.what())};
        } catch (const std::exception&) {
            std::rethrow_exception(failure);
        }
    }
}

// The file now at `path` becomes the backup when it is good; then `bytes` replace it.
template <class Parse>
void writeWithBackup(const std::string& path, std::span<const std::uint8_t> bytes, Parse&& parse) {
    if (fileExists(path)) {
        // A present file that is damaged or does not parse throws before the old backup is
        // touched, and the new record is still written below.
        try {
            const auto previous = checkedBytes(path);
            parse(previous);  // only a good record replaces the backup
            writeFileChecked(backupPathOf(path), previous);
        } catch (const std::exception& e) {
            logWarning("no backup of " + path + " made: " + e.what());
        }
    }
    writeFileChecked(path, bytes);
}

}  // namespace

std::string dataFilePath(std::string_view fileName) {
    return Engine::current().services().get<DataFolder>().path() + "/" + std::string(fileName);
}

GameData readGameDataFile(const std::string& path) { return readRecord(path, readGameData); }
GameSave readGameSaveFile(const std::string& path) { return readRecord(path, readGameSave); }
GameSettings readGameSettingsFile(const std::string& path) { return readRecord(path, readGameSettings); }

void writeGameSaveFile(const std::string& path, const GameSave& save) { writeFileChecked(path, writeGameSave(save)); }

void writeGameSettingsFile(const std::string& path, const GameSettings& settings) {
    writeWithBackup(path, writeGameSettings(settings), readGameSettings);
}

std::string backupPathOf(const std::string& path) { return path + ".bak"; }

LoadedGameData readGameDataWithBackup(const std::string& path) { return readWithBackup<GameData>(path, readGameDataFile); }

LoadedRecord<GameSettings> readGameSettingsWithBackup(const std::string& path) {
    return readWithBackup<GameSettings>(path, readGameSettingsFile);
}

bool restoreGameDataFromBackup(const std::string& path) {
    const std::string backup = backupPathOf(path);
    // An existing file is left alone even when damaged; that case belongs to
    // replaceDamagedWithBackup.
    if (fileExists(path) || !fileExists(backup)) return false;
    try {
        const auto bytes = checkedBytes(backup);
        // Parsed only for the exception a bad record throws; what gets written is the backup's own
        // bytes, not a new encoding.
        readGameData(bytes);
        writeFileChecked(path, bytes);
        return true;
    } catch (const std::exception& e) {
        logWarning("the backup " + backup + " could not be restored: " + e.what());
        return false;
    }
}

std::string replaceDamagedWithBackup(const std::string& path) {
    // Read first, so that a bad backup throws before the damaged file has been moved.
    const auto good = checkedBytes(backupPathOf(path));
    const std::string kept = keepUnreadableAside(path);
    writeFileChecked(path, good);
    return kept;
}

void writeGameDataWithBackup(const std::string& path, const GameData& data) { writeWithBackup(path, writeGameData(data), readGameData); }
