// Feeds replayed input-script events into the engine's input state.
#pragma once

#include "platform/app/InputScript.h"

class Engine;

// Applies one event; false for a "quit" event.
bool applyInputEvent(Engine& engine, const InputEvent& event);
