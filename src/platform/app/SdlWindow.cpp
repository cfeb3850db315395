#include "platform/app/Window.h"

#include "platform/app/WindowFlags.h"

#include "platform/core/Log.h"
#include "platform/core/Engine.h"
#include "platform/input/InputSdlBackend.h"
#include "platform/input/Keyboard.h"

#include <SDL.h>
#include <fmt/format.h>

#include <string_view>
#include <utility>

namespace {

class SdlWindow : public Window {
public:
    SdlWindow(SDL_Window* w, SDL_GLContext ctx) : window_(w), context_(ctx) {
        // SDL's offscreen driver draws into a pbuffer, where a swap shows and flushes
        // nothing: unless each frame is finished, Mesa keeps every frame's commands and the
        // process grows by megabytes a frame.
        const char* driver = SDL_GetCurrentVideoDriver();
        if (ctx && driver && std::string_view(driver) == "offscreen")
            finishFrame_ = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
    }
    ~SdlWindow() override {
        if (context_) SDL_GL_DeleteContext(context_);
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    bool pollEvents(Engine& engine) override {
        SDL_Event e;
        bool open = true;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT) open = false;
            if (e.type == SDL_KEYDOWN && !e.key.repeat && e.key.keysym.scancode == SDL_SCANCODE_F11) toggleFullscreen();
            handleSdlInputEvent(engine, e);
        }
        if (Keyboard* keyboard = engine.services().find<Keyboard>()) {
            SDL_SetRelativeMouseMode(keyboard->cursorLocked() ? SDL_TRUE : SDL_FALSE);
            SDL_ShowCursor(keyboard->cursorVisible() ? SDL_ENABLE : SDL_DISABLE);
        }
        return open;
    }

    // The renderer has drawn into the back buffer; show it.
    void present() override {
        if (context_) SDL_GL_SwapWindow(window_);
        if (finishFrame_) finishFrame_();
    }

    // In pixels drawn, which are the window's own unless it is drawn at a pixel ratio.
    int width() const override { return drawableSize().first; }
    int height() const override { return drawableSize().second; }

private:
    std::pair<int, int> drawableSize() const {
        int w = 0, h = 0;
        if (context_) SDL_GL_GetDrawableSize(window_, &w, &h);
        if (w <= 0 || h <= 0) SDL_GetWindowSize(window_, &w, &h);
        return {w, h};
    }

    void toggleFullscreen() {
        bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
        SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    }

    SDL_Window* window_;
    SDL_GLContext context_;
    void (*finishFrame_)() = nullptr;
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
    // Without multisampling or scaling the scene is drawn straight into the window, with
    // the window's depth buffer (and no target of its own to copy from).
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | platformWindowFlags();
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
