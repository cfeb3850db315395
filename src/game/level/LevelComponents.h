// Registers the components of level play: the in-level menu and the level triggers.
#pragma once

class ComponentRegistry;

void registerLevelComponents(ComponentRegistry& registry);
