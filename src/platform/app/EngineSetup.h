// Installs every engine module into an engine and registers every component type,
// the same way for the game, headless runs and whole-scene tests.
#pragma once

#include <filesystem>
#include <string>

class Engine;
struct CommandLine;
struct GameDefinition;

// The data folder: --data-dir, else the user's folder for "Brambel"/"ButtonRush".
// Created when missing. Empty when no folder could be had.
std::string resolveDataFolder(const std::string& requested);

void setUpEngine(Engine& engine, const CommandLine& options, const GameDefinition& game);
