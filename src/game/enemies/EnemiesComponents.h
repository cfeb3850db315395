// Registers the enemies' component types.
#pragma once

class ComponentRegistry;

void registerEnemiesComponents(ComponentRegistry& registry);
