/*
 * Packs the grey top and side maps of the material kinds into one layered two-channel texture. A
 * first pass reads the files and checks their sizes; a second copies their red channels into one
 * buffer. The list of maps links the two: an empty slot means that map was refused, and its
 * channel keeps the grey the buffer was filled with.
 */
#include "platform/render/DetailMaps.h"

#include "platform/assets/AssetDatabase.h"
#include "platform/render/DetailKind.h"

#include <fmt/format.h>

namespace {
constexpr int kFallbackSize = 128;
}

DetailMaps loadDetailMaps(AssetDatabase& assets) {
    DetailMaps out;
    // Each map read as RGBA; its red channel is the grey.
    std::vector<std::shared_ptr<Texture>> maps(kDetailKindCount * 2);
    int size = 0;
    for (int k = 0; k < kDetailKindCount; ++k)
        for (int side = 0; side < 2; ++side) {
            std::string path = fmt::format("textures/materials/{}_{}.png", kDetailFileStems[static_cast<size_t>(k)], side ? "side" : "top");
            try {
                // Read past the asset cache: only the packed layers are kept.
                auto t = Texture::fromFile(assets.resolve(path));
                // The first map accepted sets the size for the rest: after one of 256x256, a
                // 128x128 map is reported and left out.
                if (t->width() != t->height() || (size && t->width() != size)) {
                    out.problems.push_back(fmt::format("{} is {}x{}, the detail maps are square and of one size ({})", path, t->width(),
                                                       t->height(), size ? size : t->width()));
                    continue;
                }
                size = t->width();
                maps[static_cast<size_t>(k * 2 + side)] = std::move(t);
            } catch (const std::exception& e) {
                out.problems.push_back(e.what());
            }
        }
    // With no map accepted, the flat layers still need a size.
    if (!size) size = kFallbackSize;
    size_t layer = static_cast<size_t>(size) * static_cast<size_t>(size) * 2;
    std::vector<uint8_t> pixels(layer * kDetailKindCount, 128);
    for (int k = 0; k < kDetailKindCount; ++k)
        for (int side = 0; side < 2; ++side) {
            const auto& t = maps[static_cast<size_t>(k * 2 + side)];
            if (!t) continue;
            const auto& src = t->pixels();
            // Layers follow one another at two bytes a texel: at size 128 a layer takes 32768
            // bytes, so the side map of kind 2 starts at byte 65537.
            uint8_t* dst = pixels.data() + layer * static_cast<size_t>(k) + static_cast<size_t>(side);
            for (size_t i = 0, n = static_cast<size_t>(size) * static_cast<size_t>(size); i < n; ++i) dst[i * 2] = src[i * 4];
        }
    out.texture = std::make_shared<Texture>(size, size, TextureFormat::Rg8, std::move(pixels), kDetailKindCount);
    out.texture->name = "detail maps";
    return out;
}
