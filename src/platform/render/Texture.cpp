/*
 * Keeps a picture's pixels in memory with an id fixed at construction and a version that rises
 * with each accepted set of pixels. Loading from a file and making a solid colour both end in the
 * constructor, which hands the pixels to setPixels(), so one size check covers every route.
 */
#include "platform/render/Texture.h"
#include "platform/core/WholeFile.h"
#include "platform/core/Log.h"

#include <stb_image.h>

#include <atomic>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace {
uint64_t nextTextureId() {
    // Atomic, so textures built on different threads still get different ids; counting starts at
    // 1.
    static std::atomic<uint64_t> next{1};
    return next++;
}
size_t bytesPerPixel(TextureFormat f) { return f == TextureFormat::Rgba8 ? 4 : f == TextureFormat::Rg8 ? 2 : 1; }
}  // namespace

Texture::Texture(int width, int height, TextureFormat format, std::vector<uint8_t> pixels, int layers)
    : width_(width), height_(height), layers_(layers), format_(format), id_(nextTextureId()) {
    // Must precede setPixels(), where a negative size cast to size_t would become huge.
    if (width <= 0 || height <= 0 || layers <= 0) throw std::invalid_argument("texture size must be positive");
    setPixels(std::move(pixels));
}

void Texture::setPixels(std::vector<uint8_t> pixels) {
    // Widened before multiplying, so the product is not computed in int. A 2x2 Rg8 texture with 3
    // layers needs 24 bytes.
    size_t want = static_cast<size_t>(width_) * static_cast<size_t>(height_) * static_cast<size_t>(layers_) * bytesPerPixel(format_);
    // Throws before anything is assigned, so a rejected buffer leaves the old pixels and version
    // in place.
    if (pixels.size() != want)
        throw std::invalid_argument("texture " + name + ": " + std::to_string(pixels.size()) + " bytes for " + std::to_string(width_) +
                                    "x" + std::to_string(height_) + " pixels");
    pixels_ = std::move(pixels);
    ++version_;
}

namespace {
constexpr std::size_t kMaxTextureFileBytes = 64u << 20;
// At this limit a decoded RGBA picture takes 256 MiB.
constexpr int kMaxTextureSide = 8192;
}  // namespace

std::shared_ptr<Texture> Texture::fromFile(const std::filesystem::path& file) {
    std::vector<unsigned char> bytes;
    try {
        bytes = readWholeFile(file, kMaxTextureFileBytes);  // the size is checked before reading
    } catch (const WholeFileError& e) {
        throw std::runtime_error(std::string("texture ") + e.what());
    }
    int w = 0, h = 0, channels = 0;
    // The picture's size, before its pixels are given memory.
    if (stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels) &&
        (w > kMaxTextureSide || h > kMaxTextureSide))
        throw std::runtime_error("texture " + file.string() + " is " + std::to_string(w) + "x" + std::to_string(h) + " pixels, more than " +
                                 std::to_string(kMaxTextureSide) + " on a side");
    // The final 4 makes stb_image deliver RGBA whatever the file holds; channels still reports the
    // file's own count, so the copy below multiplies by 4.
    unsigned char* data = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, 4);
    if (!data) throw std::runtime_error("texture " + file.string() + " is not a readable picture: " + stbi_failure_reason());
    std::vector<uint8_t> pixels(data, data + static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    stbi_image_free(data);
    auto t = std::make_shared<Texture>(w, h, TextureFormat::Rgba8, std::move(pixels));
    t->name = file.filename().string();
    return t;
}

std::shared_ptr<Texture> Texture::solid(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    return std::make_shared<Texture>(1, 1, TextureFormat::Rgba8, std::vector<uint8_t>{r, g, b, a});
}
