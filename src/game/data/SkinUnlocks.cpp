/*
 * Brings the unlock flags of the saved record into the skins in memory, matching them by id. A
 * record without a skin list is first saved with an empty one, reloaded, then filled from the
 * skins' present flags.
 */
#include "game/data/SkinUnlocks.h"

#include "game/data/Save.h"
#include "game/data/SkinsCollecion.h"
#include "platform/core/Log.h"

#include <exception>
#include <string>

void restoreSkinUnlocks(Save& save, Brambel::ScriptableObjects::SkinsCollecion& skins) {
    try {
        save.LoadFile();
        if (!save.gameData.SkinSave) {
            // A record from before the skin list: give it one, filled from the asset.
            GameData record = save.gameData;
            record.SkinSave.emplace();
            save.SaveFile(record);
            save.LoadFile();
            if (save.gameData.SkinSave && save.gameData.SkinSave->empty()) {
                record = save.gameData;
                for (const auto& s : skins.Skins) record.SkinSave->push_back(Brambel::ScriptableObjects::Model::SkinSave{s.id, s.Unlock});
                save.SaveFile(record);
            }
        }
        save.LoadFile();
    } catch (const std::exception& e) {
        // A failed save ends here as well as a failed load, before any skin's flag has changed.
        logError(std::string("The unlocked skins could not be read: ") + e.what());
        return;
    }
    if (!save.gameData.SkinSave) return;
    // Skins without an entry keep their flag; for a repeated id the last entry wins.
    for (const auto& entry : *save.gameData.SkinSave)
        for (auto& skin : skins.Skins)
            if (entry.id == skin.id) skin.Unlock = entry.Unlock;
}
