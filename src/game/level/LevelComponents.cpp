/*
 * Ties the component classes of level play to the names under which the registry holds them.
 */
#include "game/level/LevelComponents.h"

#include "game/level/LevelClockLabel.h"

#include "game/level/ButtonController.h"
#include "game/level/DialogManager.h"
#include "game/level/FallDetecter.h"
#include "game/level/FounderInteraction.h"
#include "game/level/GameServices.h"
#include "game/level/LevelController.h"
#include "game/level/LevelRecordLines.h"
#include "game/level/MenuGameManager.h"
#include "platform/assets/ComponentRegistry.h"

void registerLevelComponents(ComponentRegistry& registry) {
    // The string is the registered name and the template argument the class behind it. They are
    // written separately, so renaming a class does not rename its entry, and a new component of
    // this group needs its own line here.
    registry.add<LevelController>("LevelController");
    registry.add<LevelClockLabel>("LevelClockLabel");
    registry.add<LevelRecordLines>("LevelRecordLines");
    registry.add<MenuGameManager>("MenuGameManager");
    registry.add<GameServices>("GameServices");
    registry.add<ButtonController>("ButtonController");
    registry.add<FallDetecter>("FallDetecter");
    registry.add<FounderInteraction>("FounderInteraction");
    registry.add<DialogManager>("DialogManager");
}
