// Connects the input devices to the selection system: the active device's d-pad and
// left stick navigate, its first action submits, and a finger on the screen clicks.
#pragma once

class Engine;
class EventSystem;

// Looks the input service up every frame, so the order of installation does not matter;
// without one the keyboard and mouse alone drive the interface.
void connectInputDevices(Engine& engine, EventSystem& events);
