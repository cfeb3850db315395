/*
 * Adds no window flags, so zero leaves the caller's set unchanged.
 */
#include "platform/app/WindowFlags.h"

std::uint32_t platformWindowFlags() { return 0; }
