/*
 * Spreads each coverage byte over a four-byte white pixel: index 2 lands at byte 11.
 */
#include "platform/render/detail/CoverageTexture.h"

std::vector<std::uint8_t> coverageAsWhiteRgba(const std::vector<std::uint8_t>& coverage) {
    std::vector<std::uint8_t> rgba(coverage.size() * 4, 255);
    for (std::size_t i = 0; i < coverage.size(); ++i) rgba[i * 4 + 3] = coverage[i];
    return rgba;
}
