// What a game hands the engine's application: its component types and services.
#pragma once

#include "platform/app/CommandLine.h"
#include "platform/storage/DataFolder.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class ComponentRegistry;
class Engine;
struct CommandLine;

struct GameDefinition {
    // Who the game is: the window's title (and the log's "... stopped" line), the
    // command line's help, the user's data folder and the log's file in it.
    std::string title = "Game";
    std::string description;
    DataFolderOwner dataFolder{"Game", "Game"};
    std::string logFile = "game.log";
    // Options of the game's own on the command line (CommandLine::gameOption reads them).
    std::vector<GameOption> options;
    std::function<void(ComponentRegistry&)> registerComponents;
    // Game-wide services (after the engine's own are installed).
    std::function<void(Engine&, const CommandLine&)> install;
    // A one-shot command of the game's own (after set-up, before any scene loads);
    // an exit code ends the run there.
    std::function<std::optional<int>(Engine&, const CommandLine&)> command;
};
