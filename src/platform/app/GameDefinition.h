// What a game hands the engine's application: its component types and services.
#pragma once

#include <functional>

class ComponentRegistry;
class Engine;
struct CommandLine;

struct GameDefinition {
    std::function<void(ComponentRegistry&)> registerComponents;
    // Game-wide services (after the engine's own are installed).
    std::function<void(Engine&, const CommandLine&)> install;
};
