#include "game/data/Save.h"

#include "game/data/RecordFiles.h"
#include "platform/assets/ComponentRegistry.h"
#include "platform/assets/TypeBuilder.h"
#include "platform/core/Log.h"
#include "platform/storage/Files.h"

#include <string>

namespace {
std::string savePath() { return dataFilePath("save.dat"); }
}  // namespace

void Save::LoadFile() {
    const std::string path = savePath();
    if (!fileExists(path)) {
        currentLevel = 0;
        logError("File not found");
        return;
    }
    LoadedGameData loaded = readGameDataWithBackup(path);
    if (loaded.primaryFailure) {
        logError(*loaded.primaryFailure + "; loaded the backup " + backupPathOf(path) + " instead");
    }
    gameData = std::move(loaded.data);
    currentLevel = gameData.levelcomplete;
    logInfo(std::to_string(currentLevel));
}

void Save::SaveFile(const GameData& data) {
    writeGameDataWithBackup(savePath(), data);
    logInfo("Archivo de guardado correctamente");
}

bool Save::CheckIfSaveExist() const { return fileExists(savePath()); }

void Save::Describe(TypeBuilder<Save>& t) { t.field("currentLevel", &Save::currentLevel); }

void registerDataComponents(ComponentRegistry& registry) { registry.add<Save>("Save"); }
