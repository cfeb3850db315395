// Sets up the input side of an engine: the keyboard state, the input-device service
// and, with a window, SDL's game controllers.
#pragma once

class Engine;
class ComponentRegistry;
class InputSystem;

// Adds the Keyboard (unless there is one) and the InputSystem service and system.
// Not headless: also opens SDL's game-controller interface for hot-plugged pads.
InputSystem& installInput(Engine& engine);
// TouchManager, TouchStick, TouchLookArea, TouchButton.
void registerInputComponents(ComponentRegistry& registry);
