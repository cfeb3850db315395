/*
 * Reads and writes the ghost switch through the engine's preference store.
 */
#include "game/ghost/GhostPreference.h"

#include "platform/core/Engine.h"
#include "platform/storage/PreferenceStore.h"

namespace ghost {

// Without a store ghosts count as shown, like a key never set.
bool shown(Engine& engine) {
    auto* prefs = engine.services().find<PreferenceStore>();
    return !prefs || prefs->getInt(kShownKey, 1) != 0;
}

void setShown(Engine& engine, bool on) {
    if (auto* prefs = engine.services().find<PreferenceStore>()) prefs->setInt(kShownKey, on ? 1 : 0);
}

}  // namespace ghost
