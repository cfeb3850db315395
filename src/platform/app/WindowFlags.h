// What the window asks of SDL beyond what every platform wants: in a browser, pictures at
// the screen's pixel ratio (the page sets the canvas's size; the game draws at
// that size times the ratio). Natively nothing more.
#pragma once

#include <cstdint>

std::uint32_t platformWindowFlags();
