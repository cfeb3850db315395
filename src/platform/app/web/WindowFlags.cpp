/*
 * Asks SDL for a drawing surface at the screen's full pixel density.
 */
#include "platform/app/WindowFlags.h"

#include <SDL.h>

std::uint32_t platformWindowFlags() { return SDL_WINDOW_ALLOW_HIGHDPI; }
