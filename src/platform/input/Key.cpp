/*
 * Converts between key names and Key values through SDL's scancode names, relying on both using
 * the same numbers; unknown or out-of-range names give Key::None.
 */
#include "platform/input/Key.h"

#include <SDL_keyboard.h>

Key keyFromName(std::string_view name) {
    // SDL needs a terminated string, which a string_view doesn't promise.
    std::string n(name);
    SDL_Scancode sc = SDL_GetScancodeFromName(n.c_str());
    if (sc == SDL_SCANCODE_UNKNOWN || static_cast<int>(sc) >= static_cast<int>(Key::Count)) return Key::None;
    return static_cast<Key>(static_cast<int>(sc));
}

std::string keyName(Key key) {
    const char* n = SDL_GetScancodeName(static_cast<SDL_Scancode>(static_cast<int>(key)));
    return n ? n : "";
}
