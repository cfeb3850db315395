// A TrueType font read with stb_truetype: metrics for layout at any pixel size, and
// glyph bitmaps packed on demand into a single-channel atlas the painter uploads.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class GlyphAtlas {
public:
    static constexpr int kSize = 1024;
    // The kSize x kSize pixels, all clear until glyphs are baked. They take memory only
    // once asked for: a run that draws no text (headless) never holds the megabyte.
    const std::vector<uint8_t>& pixels() const { return ensured(); }
    // Rises whenever pixels change, so the painter knows to upload again.
    uint64_t version() const { return version_; }
    // Reserves a w x h area; false when the atlas is full.
    bool reserve(int w, int h, int& x, int& y);
    uint8_t* row(int y) { return ensured().data() + static_cast<size_t>(y) * kSize; }
    void touch() { ++version_; }
    // Empties the atlas; every glyph baked into it before is gone (see generation).
    void clear();
    // Rises with every clear: a font's glyphs baked in an earlier generation are stale.
    uint64_t generation() const { return generation_; }

private:
    std::vector<uint8_t>& ensured() const {
        if (pixels_.empty()) pixels_.assign(static_cast<size_t>(kSize) * kSize, 0);
        return pixels_;
    }
    mutable std::vector<uint8_t> pixels_;
    uint64_t version_ = 1;
    uint64_t generation_ = 0;
    int shelfX_ = 0, shelfY_ = 0, shelfH_ = 0;
};

struct GlyphImage {
    int x = 0, y = 0, w = 0, h = 0;  // place in the atlas
    float offsetX = 0, offsetY = 0;  // from the pen position, y down
    bool valid = false;
};

class Font {
public:
    // Reads a .ttf file; throws std::runtime_error with the path on failure.
    static std::shared_ptr<Font> load(const std::string& path);
    ~Font();

    float ascent(float px) const;
    float descent(float px) const;  // negative
    float lineHeight(float px) const;
    float advance(uint32_t codepoint, float px) const;
    float kerning(uint32_t a, uint32_t b, float px) const;
    // The glyph's bitmap in `atlas` at a whole pixel size (baked the first time). A full
    // atlas is emptied and the glyph baked again into it: text animated through many
    // sizes (a panel's entrance) fills it, and its later glyphs would never show.
    const GlyphImage& glyph(uint32_t codepoint, int px, GlyphAtlas& atlas);

private:
    Font() = default;
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::map<std::pair<uint32_t, int>, GlyphImage> glyphs_;
    const GlyphAtlas* bakedIn_ = nullptr;  // the atlas and generation glyphs_ belong to
    uint64_t bakedGeneration_ = 0;
};

// Decodes one UTF-8 code point at s[i], moving i on; bad bytes give U+FFFD.
uint32_t decodeUtf8(const std::string& s, size_t& i);
