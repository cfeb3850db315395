// The game's side of the engine: its component types and game-wide services.
#pragma once

#include "platform/app/GameDefinition.h"

// Everything button-rush registers with the engine.
GameDefinition buttonRushGame();
