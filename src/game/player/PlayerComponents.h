// Registers the player's component types.
#pragma once

class ComponentRegistry;

void registerPlayerComponents(ComponentRegistry& registry);
