/*
 * Adds the four enemy component types to the registry it is given, each under a string equal to
 * its class name, through a single call.
 */
#include "game/enemies/EnemiesComponents.h"

#include "game/enemies/EnemyController.h"
#include "game/enemies/EnemyControllerV2.h"
#include "game/enemies/FindPlayerTarget.h"
#include "game/enemies/SimpleEnemyAIBehavior.h"
#include "platform/assets/ComponentRegistry.h"

void registerEnemiesComponents(ComponentRegistry& registry) {
    registry.add<SimpleEnemyAIBehavior>("SimpleEnemyAIBehavior");
    registry.add<EnemyController>("EnemyController");
    registry.add<EnemyControllerV2>("EnemyControllerV2");
    registry.add<FindPlayerTarget>("FindPlayerTarget");
}
