#include "game/data/Save.h"

#include "game/data/BackupRestore.h"
#include "game/data/RecordFiles.h"
#include "game/localization/LanguageManager.h"
#include "platform/assets/ComponentRegistry.h"
#include "platform/assets/TypeBuilder.h"
#include "platform/core/Log.h"
#include "platform/core/Engine.h"
#include "platform/storage/Files.h"
#include "platform/ui/Toast.h"

#include "platform/storage/DataFolder.h"

#include <optional>
#include <stdexcept>
#include <string>

namespace {
std::string savePath() { return dataFilePath("save.dat"); }

// The record a write could not store (or every record, without a data folder): the
// session plays on with it, and the next load or save writes it.
struct UnsavedProgress {
    std::optional<GameData> record;
    bool toldNoFolder = false;
};

UnsavedProgress& unsaved(Engine& e) {
    if (auto* u = e.services().find<UnsavedProgress>()) return *u;
    return e.services().emplace<UnsavedProgress>();
}

bool hasDataFolder(Engine& e) { return e.services().find<DataFolder>() != nullptr; }

// "cannot create /x/save.dat.tmp-*: No space left on device" -> "No space left on device"
std::string reasonOf(const std::string& failure) {
    const auto at = failure.rfind(": ");
    return at == std::string::npos ? failure : failure.substr(at + 2);
}

// A save.dat that is gone while its backup holds progress: the backup comes back, so
// that neither this load nor the next saves (which would back up a new game) lose it.
void restoreMissingSave(const std::string& path) {
    if (restoreGameDataFromBackup(path)) logWarning(path + " was missing; restored it from the backup " + backupPathOf(path));
}
}  // namespace

void Save::LoadFile() {
    UnsavedProgress& kept = unsaved(engine());
    if (kept.record && !writeKeptRecord()) {
        gameData = *kept.record;
        currentLevel = gameData.levelcomplete;
        logInfo(std::to_string(currentLevel) + " (kept for this session; save.dat could not be written)");
        return;
    }
    if (!hasDataFolder(engine())) {
        currentLevel = 0;
        logError("File not found");
        return;
    }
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
    if (loaded.primaryFailure) restoreFromBackup(engine(), path, *loaded.primaryFailure, "ui_toast_save_restored");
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
    UnsavedProgress& kept = unsaved(engine());
    if (!hasDataFolder(engine())) {
        kept.record = data;
        if (!kept.toldNoFolder) logWarning("No data folder: the progress is kept for this session only");
        kept.toldNoFolder = true;
        return;
    }
    try {
        writeGameDataWithBackup(savePath(), data);
    } catch (const std::exception& e) {
        kept.record = data;
        throw SaveWriteError(e.what(), reasonOf(e.what()));
    }
    kept.record.reset();
    logInfo("Archivo de guardado correctamente");
}

bool Save::writeKeptRecord() {
    UnsavedProgress& kept = unsaved(engine());
    if (!hasDataFolder(engine())) return false;
    try {
        writeGameDataWithBackup(savePath(), *kept.record);
    } catch (const std::exception& e) {
        logWarning(std::string("save.dat still cannot be written: ") + e.what());
        return false;
    }
    kept.record.reset();
    logInfo("The progress kept for this session is saved now");
    return true;
}

bool Save::CheckIfSaveExist() const {
    if (unsaved(engine()).record) return true;
    if (!hasDataFolder(engine())) return false;
    restoreMissingSave(savePath());
    return fileExists(savePath());
}

void Save::Describe(TypeBuilder<Save>& t) { t.field("currentLevel", &Save::currentLevel); }

void tellWhenProgressIsNotKept(Engine& e) {
    const DataFolder* folder = e.services().find<DataFolder>();
    const DataFolder::Session why = folder ? folder->session() : DataFolder::Session::NoFolder;
    if (why == DataFolder::Session::None) return;
    if (auto* toast = e.services().find<Toast>()) {
        const char* key = why == DataFolder::Session::InUse ? "ui_toast_data_folder_in_use" : "ui_toast_no_data_folder";
        toast->show(LanguageManager::GetText(key), 8, Color(1, 0.6f, 0.2f, 1));
    }
}

void registerDataComponents(ComponentRegistry& registry) { registry.add<Save>("Save"); }
