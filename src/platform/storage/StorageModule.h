// Registers the storage services of an engine: the data folder and the preference
// store kept in it as "prefs.json".
#pragma once

#include <string>

class Engine;

// `dataFolder` is the resolved folder (the app's --data-dir or SDL's preference
// folder). Returns false, registering nothing, when the folder cannot be used.
bool installStorage(Engine& engine, const std::string& dataFolder);
