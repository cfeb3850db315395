// Alpha-only pictures (glyph coverage) for contexts without texture swizzle (WebGL 2):
// widened to white RGBA with the coverage as alpha, the colour the swizzle would give.
#pragma once

#include <cstdint>
#include <vector>

std::vector<std::uint8_t> coverageAsWhiteRgba(const std::vector<std::uint8_t>& coverage);
