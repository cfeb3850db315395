// Registers the hub's components: the hub controller, the level portals and the
// intro.
#pragma once

class ComponentRegistry;

void registerHubComponents(ComponentRegistry& registry);
