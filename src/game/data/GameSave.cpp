/*
 * Saves and loads the play-time record, turning exceptions into log lines so that callers need not
 * catch them.
 */
#include "game/data/GameSave.h"

#include "game/data/RecordFiles.h"
#include "platform/core/Log.h"
#include "platform/storage/Files.h"

void GameSave::SaveFile(const GameSave&) {
    try {
        writeGameSaveFile(dataFilePath("gamesave.dat"), *this);
        logInfo("Archivo de configuración guardado correctamente.");
    } catch (const std::exception& e) {
        logError(e.what());
    }
}

// The file is read into a separate record first, so a failed read throws before the assignment
// touches this one.
void GameSave::LoadFile() {
    try {
        const std::string path = dataFilePath("gamesave.dat");
        if (!fileExists(path)) {
            logError("File not found");
            return;
        }
        *this = readGameSaveFile(path);
    } catch (const std::exception& e) {
        logError(e.what());
        logError("No es posible generar un archivo de configuración");
    }
}
