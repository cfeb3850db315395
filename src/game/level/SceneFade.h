// How the game changes scene from a menu or a panel: the screen fades to black and
// holds a moment while the next scene loads under it.
#pragma once

#include <string>

class Engine;

// Starts the fade (none without the interface module: the scene just changes) and the
// load of `scene`.
void fadeToScene(Engine& engine, const std::string& scene);
