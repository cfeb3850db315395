/*
 * Ties the hub's component types to the name strings under which the given registry holds them.
 */
#include "game/hub/HubComponents.h"

#include "game/hub/HubController.h"
#include "game/hub/IntroGameManager.h"
#include "game/hub/LevelEnter.h"
#include "platform/assets/ComponentRegistry.h"

void registerHubComponents(ComponentRegistry& registry) {
    registry.add<HubController>("HubController");
    registry.add<LevelEnter>("LevelEnter");
    registry.add<IntroGameManager>("IntroGameManager");
}
