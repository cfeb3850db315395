/*
 * Chooses which folder becomes the engine's data folder and opens the preference store inside it.
 * The requested folder is used when it can be constructed and locked. Otherwise a session folder
 * takes its place and the caller gets false. On both routes install registers the folder first,
 * because the store's path comes from it.
 */
#include "platform/storage/StorageModule.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"
#include "platform/storage/PreferenceStore.h"

#include <filesystem>
#include <optional>

namespace {

void install(Engine& engine, DataFolder folder) {
    DataFolder& registered = engine.services().emplace<DataFolder>(std::move(folder));
    // `folder` was moved from just above, so the path is taken from the registered object.
    engine.services().emplace<PreferenceStore>(registered.file("prefs.json"));
}

bool installForSession(Engine& engine, DataFolder::Session why, const std::string& seedFrom, const std::string& message) {
    try {
        install(engine, DataFolder::forSession(why, seedFrom));
        logError(message);
    } catch (const std::exception& e) {
        logError(message + " (" + e.what() + ")");
    }
    // False even when the session folder went in: progress will not be kept.
    return false;
}

}  // namespace

bool installStorage(Engine& engine, const std::string& dataFolder) {
    std::optional<DataFolder> folder;
    try {
        folder.emplace(dataFolder);
    } catch (const std::exception& e) {
        return installForSession(engine, DataFolder::Session::NoFolder, {},
                                 std::string(e.what()) + ": progress is kept until the game quits");
    }
    if (!folder->lock()) {
        return installForSession(
            engine, DataFolder::Session::InUse, folder->path(),
            "The data folder " + folder->path() + " is in use by another copy of the game: this one plays on without saving");
    }
    // Cleaning waits for the lock, since before that a temporary file could belong to another
    // running copy.
    std::error_code ignored;
    int stale = removeStaleTemporaryFiles(folder->path());
    if (std::filesystem::is_directory(folder->path() + "/ghosts", ignored)) stale += removeStaleTemporaryFiles(folder->path() + "/ghosts");
    if (stale > 0) logInfo("Removed " + std::to_string(stale) + " temporary files a crash left in " + folder->path());
    install(engine, std::move(*folder));
    return true;
}
