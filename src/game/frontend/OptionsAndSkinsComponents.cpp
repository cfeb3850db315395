/*
 * Adds four component types to the given registry, each under a string equal to its class name, so
 * that string must stay unchanged wherever the component is looked up.
 */
#include "game/frontend/OptionsAndSkinsComponents.h"

#include "game/frontend/GameOptionManager.h"
#include "game/frontend/OptionsAndSkinsTrial.h"
#include "game/frontend/SkinSelection.h"
#include "game/services/ProfileCapture.h"
#include "platform/assets/ComponentRegistry.h"

void registerOptionsAndSkinsComponents(ComponentRegistry& registry) {
    registry.add<GameOptionManager>("GameOptionManager");
    registry.add<SkinSelection>("SkinSelection");
    registry.add<OptionsAndSkinsTrial>("OptionsAndSkinsTrial");
    registry.add<ProfileCapture>("ProfileCapture");
}
