// Installs every engine module into an engine and registers every component type,
// the same way for the game, headless runs and whole-scene tests.
#pragma once

#include <filesystem>
#include <string>

class Engine;
struct CommandLine;
struct GameDefinition;

struct DataFolderOwner;

// The data folder: --data-dir, else the user's folder for the game (its maker's and
// its own name). Created when missing. Empty when no folder could be had.
std::string resolveDataFolder(const std::string& requested, const DataFolderOwner& owner);

// Where pictures go: nowhere (logic only), an offscreen buffer, or the window's context.
struct DisplaySetup {
    enum class Kind { None, Offscreen, Window };
    Kind kind = Kind::None;
    int width = 1280;
    int height = 720;
};

void setUpEngine(Engine& engine, const CommandLine& options, const GameDefinition& game, DisplaySetup display = {});
// Tells the renderer and the interface that the screen has a new size.
void setScreenSize(Engine& engine, int width, int height);
// Draws from now on into `display` (a run started headless taking a picture, say):
// false, with a warning, when it cannot be had.
bool switchDisplay(Engine& engine, DisplaySetup display);
