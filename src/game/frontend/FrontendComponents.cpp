#include "game/frontend/FrontendComponents.h"

#include "game/frontend/AnimationAppear.h"
#include "platform/assets/ComponentRegistry.h"

void registerFrontendComponents(ComponentRegistry& registry) { registry.add<AnimationAppear>("AnimationAppear"); }
