/*
 * Returns the build's version text from a static made on first use, and turns an SDL_OpenURL
 * failure into an exception.
 */
#include "platform/sdk/SystemShell.h"

#include <SDL.h>

#include <stdexcept>

const std::string& applicationVersion() {
    static const std::string version = BR_APP_VERSION;
    return version;
}

void openURL(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0)
        throw std::runtime_error(std::string("The browser could not be opened: ") + SDL_GetError());
}
