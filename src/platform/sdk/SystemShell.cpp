/*
 * Gives the build's version text and opens web addresses, through the replacement handler when one
 * is set and through SDL otherwise.
 */
#include "platform/sdk/SystemShell.h"

#include <SDL.h>

#include <stdexcept>

const std::string& applicationVersion() {
    static const std::string version = BR_APP_VERSION;
    return version;
}

namespace {

// A function-local static is built on first use; while it is empty, openURL goes to SDL.
std::function<void(const std::string&)>& urlHandler() {
    static std::function<void(const std::string&)> handler;
    return handler;
}

}  // namespace

void setOpenURLHandler(std::function<void(const std::string&)> handler) { urlHandler() = std::move(handler); }

void openURL(const std::string& url) {
    if (urlHandler()) {
        urlHandler()(url);
        return;
    }
    if (SDL_OpenURL(url.c_str()) != 0) throw std::runtime_error(std::string("The browser could not be opened: ") + SDL_GetError());
}
