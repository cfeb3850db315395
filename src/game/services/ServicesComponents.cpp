#include "game/services/ServicesComponents.h"

#include "game/services/AdsManager.h"
#include "platform/assets/ComponentRegistry.h"

void registerServicesComponents(ComponentRegistry& registry) { registry.add<AdsManager>("AdsManager"); }
