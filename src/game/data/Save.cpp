#include "game/data/Save.h"

#include "game/data/RecordFiles.h"
#include "game/localization/LanguageManager.h"
#include "platform/assets/ComponentRegistry.h"
#include "platform/assets/TypeBuilder.h"
#include "platform/core/Log.h"
#include "platform/core/Engine.h"
#include "platform/storage/Files.h"
#include "platform/ui/Toast.h"

#include <stdexcept>
#include <string>

namespace {
std::string savePath() { return dataFilePath("save.dat"); }

// A save.dat that is gone while its backup holds progress: the backup comes back, so
// that neither this load nor the next saves (which would back up a new game) lose it.
void restoreMissingSave(const std::string& path) {
    if (restoreGameDataFromBackup(path))
        logWarning(path + " was missing; restored it from the backup " + backupPathOf(path));
}
}  // namespace

void Save::LoadFile() {
    const std::string path = savePath();
    restoreMissingSave(path);
    if (!fileExists(path)) {
        currentLevel = 0;
        logError("File not found");
        return;
    }
    LoadedGameData loaded;
    try {
        loaded = readGameDataWithBackup(path);
    } catch (const std::exception& e) {
        startOverFromUnreadable(path, e.what());
        return;
    }
    if (loaded.primaryFailure) {
        logError(*loaded.primaryFailure + "; loaded the backup " + backupPathOf(path) + " instead");
    }
    gameData = std::move(loaded.data);
    currentLevel = gameData.levelcomplete;
    logInfo(std::to_string(currentLevel));
}

void Save::startOverFromUnreadable(const std::string& path, const std::string& failure) {
    // Neither the file nor a backup reads: its bytes are kept aside, never overwritten,
    // and play goes on with a new record so that levels can still be finished and saved.
    // When the file cannot even be moved, nothing is written over it: the failure stands.
    std::string kept;
    try {
        kept = keepUnreadableAside(path);
    } catch (const std::exception& e) {
        logError(std::string(e.what()));
        throw std::runtime_error(failure);
    }
    logError(failure + "; kept it as " + kept + " and started a new record");
    gameData = GameData(1, 1, false);
    currentLevel = gameData.levelcomplete;
    SaveFile(gameData);
    if (auto* toast = engine().services().find<Toast>())
        toast->show(LanguageManager::GetText("ui_toast_save_unreadable"), 6, Color(1, 0.6f, 0.2f, 1));
}

void Save::SaveFile(const GameData& data) {
    writeGameDataWithBackup(savePath(), data);
    logInfo("Archivo de guardado correctamente");
}

bool Save::CheckIfSaveExist() const {
    restoreMissingSave(savePath());
    return fileExists(savePath());
}

void Save::Describe(TypeBuilder<Save>& t) { t.field("currentLevel", &Save::currentLevel); }

void registerDataComponents(ComponentRegistry& registry) { registry.add<Save>("Save"); }
