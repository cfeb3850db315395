// Registers the storage services of an engine: the data folder and the preference
// store kept in it as "prefs.json".
#pragma once

#include <string>

class Engine;

// `dataFolder` is the resolved folder (the app's --data-dir or SDL's preference
// folder). Takes the folder's lock and removes the temporary files a crash left there.
// Returns false when the folder cannot be used: then a folder for this session only is
// registered instead (DataFolder::session() says why; empty of progress, or a copy of
// the player's when another copy of the game holds the folder), and an error is
// logged once. Nothing is registered when not even that folder can be made.
bool installStorage(Engine& engine, const std::string& dataFolder);
