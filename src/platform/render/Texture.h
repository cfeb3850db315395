// A 2D picture for materials and the interface: RGBA, single-channel (glyph coverage) or
// two-channel pixels, read from PNG files or made in code. A layered texture holds several
// pictures of one size, one after the other (the detail maps of the material kinds).
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

enum class TextureFormat { Rgba8, Alpha8, Rg8 };
enum class TextureWrap { Repeat, Clamp };

class Texture {
public:
    // Pixels start at the top-left row, layer after layer. Throws std::invalid_argument when
    // the byte count does not match the size.
    Texture(int width, int height, TextureFormat format, std::vector<uint8_t> pixels, int layers = 1);
    // Reads a PNG (or any picture stb can read) as RGBA; throws std::runtime_error naming the
    // file when it cannot.
    static std::shared_ptr<Texture> fromFile(const std::filesystem::path& file);
    // A 1 x 1 texture of one colour.
    static std::shared_ptr<Texture> solid(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255);

    std::string name;
    TextureWrap wrap = TextureWrap::Repeat;
    // Smooth (bilinear or trilinear, by quality preset) or nearest-pixel sampling.
    bool smooth = true;

    int width() const { return width_; }
    int height() const { return height_; }
    int layers() const { return layers_; }
    TextureFormat format() const { return format_; }
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    void setPixels(std::vector<uint8_t> pixels);

    uint64_t id() const { return id_; }
    uint64_t version() const { return version_; }

private:
    int width_, height_;
    int layers_;
    TextureFormat format_;
    std::vector<uint8_t> pixels_;
    uint64_t id_;
    uint64_t version_ = 1;
};
