#include "platform/app/Window.h"

#include "platform/core/Log.h"
#include "platform/input/Keyboard.h"

#include <SDL.h>
#include <fmt/format.h>

namespace {

using GlClearColor = void (*)(float, float, float, float);
using GlClear = void (*)(unsigned int);
using GlViewport = void (*)(int, int, int, int);
constexpr unsigned int kGlColorBufferBit = 0x00004000;

class SdlWindow : public Window {
public:
    SdlWindow(SDL_Window* w, SDL_GLContext ctx) : window_(w), context_(ctx) {
        clearColor_ = reinterpret_cast<GlClearColor>(SDL_GL_GetProcAddress("glClearColor"));
        clear_ = reinterpret_cast<GlClear>(SDL_GL_GetProcAddress("glClear"));
        viewport_ = reinterpret_cast<GlViewport>(SDL_GL_GetProcAddress("glViewport"));
    }
    ~SdlWindow() override {
        if (context_) SDL_GL_DeleteContext(context_);
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    bool pollEvents(Keyboard& keyboard) override {
        SDL_Event e;
        bool open = true;
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
                case SDL_QUIT: open = false; break;
                case SDL_KEYDOWN:
                    if (e.key.repeat) break;
                    if (e.key.keysym.scancode == SDL_SCANCODE_F11) toggleFullscreen();
                    // The phone's back key arrives as Escape.
                    keyboard.press(e.key.keysym.scancode == SDL_SCANCODE_AC_BACK ? Key::Escape
                                                                                  : static_cast<Key>(e.key.keysym.scancode));
                    break;
                case SDL_KEYUP:
                    keyboard.release(e.key.keysym.scancode == SDL_SCANCODE_AC_BACK ? Key::Escape
                                                                                    : static_cast<Key>(e.key.keysym.scancode));
                    break;
                case SDL_MOUSEBUTTONDOWN:
                case SDL_MOUSEBUTTONUP: {
                    MouseButton b = e.button.button == SDL_BUTTON_RIGHT    ? MouseButton::Right
                                    : e.button.button == SDL_BUTTON_MIDDLE ? MouseButton::Middle
                                                                           : MouseButton::Left;
                    Vec2 p = fraction(e.button.x, e.button.y);
                    if (e.type == SDL_MOUSEBUTTONDOWN) keyboard.pressMouse(b, p);
                    else keyboard.releaseMouse(b, p);
                    break;
                }
                case SDL_MOUSEMOTION: keyboard.moveMouse(fraction(e.motion.x, e.motion.y)); break;
                case SDL_WINDOWEVENT:
                    if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) keyboard.releaseAll();
                    break;
                default: break;
            }
        }
        SDL_SetRelativeMouseMode(keyboard.cursorLocked() ? SDL_TRUE : SDL_FALSE);
        SDL_ShowCursor(keyboard.cursorVisible() ? SDL_ENABLE : SDL_DISABLE);
        return open;
    }

    void present() override {
        if (context_ && clear_ && clearColor_) {
            // The frame is cleared here until a renderer draws the scenes.
            if (viewport_) viewport_(0, 0, width(), height());
            clearColor_(0.09f, 0.11f, 0.16f, 1.0f);
            clear_(kGlColorBufferBit);
            SDL_GL_SwapWindow(window_);
        }
    }

    int width() const override {
        int w = 0, h = 0;
        SDL_GetWindowSize(window_, &w, &h);
        return w;
    }
    int height() const override {
        int w = 0, h = 0;
        SDL_GetWindowSize(window_, &w, &h);
        return h;
    }

private:
    Vec2 fraction(int x, int y) const {
        return {width() > 0 ? static_cast<float>(x) / static_cast<float>(width()) : 0.f,
                height() > 0 ? static_cast<float>(y) / static_cast<float>(height()) : 0.f};
    }
    void toggleFullscreen() {
        bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
        SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    }

    SDL_Window* window_;
    SDL_GLContext context_;
    GlClearColor clearColor_ = nullptr;
    GlClear clear_ = nullptr;
    GlViewport viewport_ = nullptr;
};

}  // namespace

std::unique_ptr<Window> openSdlWindow(const std::string& title, int width, int height, bool fullscreen) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        logError(fmt::format("The window couldn't be opened: {}", SDL_GetError()));
        return nullptr;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* w = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!w) {
        logError(fmt::format("The window couldn't be opened: {}", SDL_GetError()));
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_GLContext ctx = SDL_GL_CreateContext(w);
    if (!ctx) logWarning(fmt::format("No OpenGL ES 3 context: {}", SDL_GetError()));
    else SDL_GL_SetSwapInterval(1);
    return std::make_unique<SdlWindow>(w, ctx);
}
