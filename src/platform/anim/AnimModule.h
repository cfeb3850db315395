// Installs animation state machines into an engine and registers their component.
#pragma once

class Engine;
class ComponentRegistry;
class AnimationSystem;

// The animation phase, and the loader of controller assets ("animators/NAME.json")
// when the engine has an asset database. Calling it twice keeps the first.
AnimationSystem& installAnimation(Engine& engine);
void registerAnimComponents(ComponentRegistry& registry);
