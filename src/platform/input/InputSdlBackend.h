// The SDL side of input, for the window backend only (game code never includes it):
// keyboard, mouse, game controllers (hot-plug, rumble) and finger events of SDL go
// into the input-device service.
#pragma once

class Engine;
union SDL_Event;

// Opens SDL's game-controller interface; pads already plugged in arrive as
// "device added" events. A warning, and no pads, when it cannot be opened.
void openSdlGamepads(Engine& engine);
// Feeds one SDL event to the input service; false when it was not an input event.
// The phone's back key arrives as Escape.
bool handleSdlInputEvent(Engine& engine, const SDL_Event& event);
