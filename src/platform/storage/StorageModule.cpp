/*
 * Creates the data folder service first, since the preference store takes its file path from it,
 * and turns an exception from either into a log line and false.
 */
#include "platform/storage/StorageModule.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/PreferenceStore.h"

bool installStorage(Engine& engine, const std::string& dataFolder) {
    try {
        DataFolder& folder = engine.services().emplace<DataFolder>(dataFolder);
        engine.services().emplace<PreferenceStore>(folder.file("prefs.json"));
        return true;
    } catch (const std::exception& e) {
        logError(e.what());
        return false;
    }
}
