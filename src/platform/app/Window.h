// The desktop window: an SDL2 window with an OpenGL ES 3 context, resizable, F11 for
// fullscreen; its events feed the keyboard and mouse state.
#pragma once

#include <memory>
#include <string>

class Engine;

class Window {
public:
    virtual ~Window() = default;
    // Polls the window's events into the engine's input; false once the window was closed.
    virtual bool pollEvents(Engine& engine) = 0;
    virtual void present() = 0;
    virtual int width() const = 0;
    virtual int height() const = 0;
};

// Null (with an error log) when no window can be made on this machine.
std::unique_ptr<Window> openSdlWindow(const std::string& title, int width, int height, bool fullscreen);
