/*
 * Registers the three records components under the names that scenes use, so these strings must
 * match the scenes.
 */
#include "game/records/RecordsComponents.h"

#include "game/records/RecordsBoard.h"
#include "game/records/SplitLabel.h"
#include "platform/assets/ComponentRegistry.h"

void registerRecordsComponents(ComponentRegistry& registry) {
    registry.add<SplitLabel>("SplitLabel");
    registry.add<RecordsBoard>("RecordsBoard");
    registry.add<MedalCount>("MedalCount");
}
