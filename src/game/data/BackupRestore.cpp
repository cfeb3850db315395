/*
 * Swaps a damaged record file for its backup, then reports the outcome in full to the error log
 * and briefly, as a toast, to the player.
 */
#include "game/data/BackupRestore.h"

#include "game/data/RecordFiles.h"
#include "game/localization/LanguageManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/ui/Toast.h"

#include <exception>

void restoreFromBackup(Engine& engine, const std::string& path, const std::string& failure, const std::string& toastKey) {
    std::string aside;
    // A failed swap only changes the end of the log line; the toast is the same either way.
    try {
        aside = "; kept the damaged file as " + replaceDamagedWithBackup(path);
    } catch (const std::exception& e) {
        aside = std::string("; the damaged file stays (") + e.what() + ")";
    }
    logError(failure + "; loaded the backup " + backupPathOf(path) + " instead" + aside);
    if (auto* toast = engine.services().find<Toast>()) toast->show(LanguageManager::GetText(toastKey), 6, Color(1, 0.6f, 0.2f, 1));
}
