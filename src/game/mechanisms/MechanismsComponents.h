// Registers the level mechanisms: platforms, rotators, pistons, trampolines,
// trackers, lava, water and ocean.
#pragma once

class ComponentRegistry;

void registerMechanismsComponents(ComponentRegistry& registry);
