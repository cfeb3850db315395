/*
 * Ties each player component type to the name it is registered under, in one call on the registry
 * the caller passes in.
 */
#include "game/player/PlayerComponents.h"

#include "game/player/FootDust.h"
#include "game/player/FreeLookCam.h"
#include "game/player/GameHelpers.h"
#include "game/player/GameState.h"
#include "game/player/LandingShadow.h"
#include "game/player/SimpleCharacterControl.h"
#include "game/player/TouchControlsGroup.h"
#include "platform/assets/ComponentRegistry.h"

void registerPlayerComponents(ComponentRegistry& registry) {
    // The strings are given separately from the types, so renaming a class does not by itself
    // change its registered name.
    registry.add<SimpleCharacterControl>("SimpleCharacterControl");
    registry.add<TouchControlsGroup>("TouchControlsGroup");
    registry.add<GameHelpers>("GameHelpers");
    registry.add<GameState>("GameState");
    registry.add<FreeLookCam>("FreeLookCam");
    registry.add<FootDust>("FootDust");
    registry.add<LandingShadow>("LandingShadow");
}
