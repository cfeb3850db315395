// What a game hands the engine's application: its component types and services.
#pragma once

#include <functional>
#include <optional>

class ComponentRegistry;
class Engine;
struct CommandLine;

struct GameDefinition {
    std::function<void(ComponentRegistry&)> registerComponents;
    // Game-wide services (after the engine's own are installed).
    std::function<void(Engine&, const CommandLine&)> install;
    // A one-shot command of the game's own (after set-up, before any scene loads);
    // an exit code ends the run there.
    std::function<std::optional<int>(Engine&, const CommandLine&)> command;
};
