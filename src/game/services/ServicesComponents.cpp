/*
 * Registers the advertising and games service components, each under a string equal to its class
 * name.
 */
#include "game/services/ServicesComponents.h"

#include "game/services/AdsManager.h"
#include "game/services/PlayGamesManager.h"
#include "platform/assets/ComponentRegistry.h"

void registerServicesComponents(ComponentRegistry& registry) {
    registry.add<AdsManager>("AdsManager");
    registry.add<PlayGamesManager>("PlayGamesManager");
}
