/*
 * Picks the ghost to race in a level and copies a stored ghost out to a chosen file. Both jobs
 * read a whole file under one size cap, parse it with readGhost and accept it only when its level
 * matches. A file that fails to read or parse becomes a logged warning when racing and a returned
 * text when exporting.
 */
#include "game/ghost/RaceGhost.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"

#include <algorithm>
#include <filesystem>

namespace ghost {

namespace {

// 64 shifted left by 20 is 67,108,864 bytes (64 MiB), passed as the limit to both reads here.
constexpr std::size_t kMaxFileBytes = 64u << 20;

// The file's run when it is a good ghost of `level`; otherwise one warning and nothing.
std::optional<GhostRun> readRace(const std::string& path, int level, bool wrongLevelIsQuiet) {
    // Reading and parsing share the try, so one damaged file costs a warning and the folder scan
    // goes on to the next.
    try {
        GhostRun run = readGhost(readFileBytes(path, kMaxFileBytes));
        if (run.level != level) {
            if (!wrongLevelIsQuiet)
                logWarning("Race ghost " + path + " not raced: it belongs to level " + std::to_string(run.level) + ", not " +
                           std::to_string(level));
            return std::nullopt;
        }
        return run;
    } catch (const std::exception& e) {
        logWarning("Race ghost " + path + " refused: " + e.what());
        return std::nullopt;
    }
}

// "Level7", "level7" or "7".
int levelNumber(const std::string& name) {
    std::string digits = name;
    // The length test leaves a bare "Level" whole, so it fails the digit check below; "Level7"
    // becomes "7".
    if (digits.size() > 5 && (digits.rfind("Level", 0) == 0 || digits.rfind("level", 0) == 0)) digits = digits.substr(5);
    // Three digits at most keeps stoi within int. The 0 returned here is below the first level, so
    // exportGhost refuses it.
    if (digits.empty() || digits.size() > 3 || !std::all_of(digits.begin(), digits.end(), ::isdigit)) return 0;
    return std::stoi(digits);
}

}  // namespace

std::string raceFolderIn(const std::string& dataFolder) { return dataFolder + "/ghosts/race"; }

float runSeconds(const GhostRun& run) { return static_cast<float>(run.samples.size()) * run.stepSeconds; }

std::optional<GhostRun> findRaceGhost(Engine& engine, int level) {
    if (auto* given = engine.services().find<RaceFiles>(); given && !given->file.empty())
        if (auto run = readRace(given->file, level, false)) return run;
    auto* folder = engine.services().find<DataFolder>();
    if (!folder) return std::nullopt;
    std::error_code ec;
    const std::filesystem::path dir = raceFolderIn(folder->path());
    if (!std::filesystem::is_directory(dir, ec)) return std::nullopt;
    std::vector<std::string> files;
    // With the error_code forms a failing folder sets ec instead of throwing; the scan then ends
    // with the files gathered so far.
    for (auto it = std::filesystem::directory_iterator(dir, ec); !ec && it != std::filesystem::directory_iterator(); it.increment(ec))
        if (it->path().extension() == ".ghost") files.push_back(it->path().string());
    // Directory order is unspecified. Sorted paths and the strict comparison below make the first
    // path win when two runs take equally long.
    std::sort(files.begin(), files.end());
    std::optional<GhostRun> best;
    for (const auto& f : files)
        if (auto run = readRace(f, level, true))
            if (!best || runSeconds(*run) < runSeconds(*best)) best = std::move(run);
    return best;
}

std::string exportGhost(const std::string& dataFolder, const std::string& levelName, const std::string& target) {
    int level = levelNumber(levelName);
    if (level < 1) return "'" + levelName + "' is not a level (Level7 or 7)";
    const std::string path = ghostPathIn(dataFolder, level);
    std::string failure = "level " + std::to_string(level) + " has no ghost (" + path + ")";
    // The backup is tried only after the main file is absent or fails. The last failure is the one
    // returned, so a damaged ghost without a backup still reports its own reason.
    for (const std::string& p : {path, path + ".bak"}) {
        if (!fileExists(p)) continue;
        try {
            auto bytes = readFileBytes(p, kMaxFileBytes);
            GhostRun run = readGhost(bytes);
            if (run.level != level) throw GhostFormatError("it belongs to level " + std::to_string(run.level));
            writeFileAtomic(target, bytes);
            return {};
        } catch (const std::exception& e) {
            failure = p + ": " + e.what();
        }
    }
    return failure;
}

}  // namespace ghost
