/*
 * Writes the first save on wake unless the "starter" preference is already there; without a
 * preference store it does nothing.
 */
#include "game/hub/NewGameRecord.h"

#include "game/data/Save.h"
#include "platform/core/Engine.h"
#include "platform/storage/PreferenceStore.h"

#include <stdexcept>

void NewGameRecord::OnWake() {
    auto* prefs = engine().services().find<PreferenceStore>();
    if (!prefs || prefs->hasKey("starter")) return;
    if (!Save) throw std::runtime_error("NewGameRecord: no Save component is set");
    if (!Save->CheckIfSaveExist()) Save->SaveFile(GameData(1, 1, false));
    // Also set when a save already existed, so later starts return early.
    prefs->setInt("starter", 1);
}

void NewGameRecord::Describe(TypeBuilder<NewGameRecord>& t) { t.field("Save", &NewGameRecord::Save); }
