// The navigation module's entry points: component types for scene files, and the
// navigation service that bakes each scene's mesh when it loads.
#pragma once

class ComponentRegistry;
class Engine;
class Navigation;

// NavMeshAgent, NavMeshSurface.
void registerNavComponents(ComponentRegistry& registry);
// Adds the Navigation service (and its system); safe headless. Returns it.
Navigation& installNavigation(Engine& engine);
