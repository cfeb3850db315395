/*
 * Reads a TrueType file and bakes its glyphs into the caller's atlas when they are first asked
 * for. `load` checks the table directory before stb_truetype parses it. `glyph` looks in the
 * font's own cache, then reserves a place in the atlas, rasterises there and raises the atlas
 * version. Cached places hold for one atlas generation, so emptying the atlas makes them stale for
 * each font that used it.
 */
#include "platform/ui/Font.h"
#include "platform/core/MappedFile.h"
#include "platform/core/WholeFile.h"
#include "platform/core/Log.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb/stb_truetype.h>
#pragma GCC diagnostic pop

struct Font::Impl {
    // Mapped: the outlines of glyphs never baked take no memory.
    std::unique_ptr<MappedFile> data;
    // stb_truetype keeps a pointer to the file's bytes in here, so `data` must stay mapped as long
    // as this is used.
    stbtt_fontinfo info{};
    int ascent = 0, descent = 0, lineGap = 0;
    // `px` is the size of the em square, not of ascent minus descent: with 1000 units to the em,
    // 40 px gives 0.04.
    float scale(float px) const { return stbtt_ScaleForMappingEmToPixels(&info, px); }
};

Font::~Font() = default;

namespace {

uint32_t bigEndian(const unsigned char* p, int bytes) {
    uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v = v << 8 | p[i];
    return v;
}

// The table directory and every table it names lie inside the file: stb_truetype trusts
// them, and a damaged file would send it reading past the end.
bool tablesInside(const unsigned char* d, size_t size, int offset) {
    if (offset < 0 || static_cast<size_t>(offset) + 12 > size) return false;
    // The 12-byte header holds the table count at byte 4; 16-byte records follow, each with its
    // table's offset at byte 8 and length at byte 12.
    const size_t tables = bigEndian(d + offset + 4, 2);
    if (offset + 12 + 16 * tables > size) return false;
    for (size_t t = 0; t < tables; ++t) {
        const unsigned char* record = d + offset + 12 + 16 * t;
        // Added in 64 bits: in 32, offset 0xFFFFFFF0 plus length 0x20 would wrap to 0x10 and pass.
        if (uint64_t{bigEndian(record + 8, 4)} + bigEndian(record + 12, 4) > size) return false;
    }
    return true;
}

}  // namespace

std::shared_ptr<Font> Font::load(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::exists(path, error)) throw std::runtime_error("font not found: " + path);
    std::shared_ptr<Font> f(new Font());
    f->impl_ = std::make_unique<Impl>();
    try {
        f->impl_->data = std::make_unique<MappedFile>(path, 32u << 20);  // the size is checked first
    } catch (const WholeFileError& e) {
        throw std::runtime_error(std::string("font ") + e.what());
    }
    const MappedFile& d = *f->impl_->data;
    // A file too short for a header gets offset -1, which `tablesInside` refuses, so
    // stbtt_InitFont never sees it.
    int offset = d.size() < 16 ? -1 : stbtt_GetFontOffsetForIndex(d.data(), 0);
    if (!tablesInside(d.data(), d.size(), offset) || !stbtt_InitFont(&f->impl_->info, d.data(), offset))
        throw std::runtime_error("not a TrueType font: " + path);
    stbtt_GetFontVMetrics(&f->impl_->info, &f->impl_->ascent, &f->impl_->descent, &f->impl_->lineGap);
    return f;
}

float Font::ascent(float px) const { return impl_->ascent * impl_->scale(px); }
float Font::descent(float px) const { return impl_->descent * impl_->scale(px); }
float Font::lineHeight(float px) const { return (impl_->ascent - impl_->descent + impl_->lineGap) * impl_->scale(px); }
float Font::advance(uint32_t cp, float px) const {
    int adv = 0, lsb = 0;
    stbtt_GetCodepointHMetrics(&impl_->info, static_cast<int>(cp), &adv, &lsb);
    return adv * impl_->scale(px);
}
float Font::kerning(uint32_t a, uint32_t b, float px) const {
    return stbtt_GetCodepointKernAdvance(&impl_->info, static_cast<int>(a), static_cast<int>(b)) * impl_->scale(px);
}

const GlyphImage& Font::glyph(uint32_t cp, int px, GlyphAtlas& atlas) {
    if (bakedIn_ != &atlas || bakedGeneration_ != atlas.generation()) {
        glyphs_.clear();  // baked into an atlas that has been emptied since
        bakedIn_ = &atlas;
        bakedGeneration_ = atlas.generation();
    }
    auto key = std::make_pair(cp, px);
    auto it = glyphs_.find(key);
    if (it != glyphs_.end()) return it->second;
    GlyphImage g;
    float s = impl_->scale(static_cast<float>(px));
    int x0, y0, x1, y1;
    stbtt_GetCodepointBitmapBox(&impl_->info, static_cast<int>(cp), s, s, &x0, &y0, &x1, &y1);
    int w = x1 - x0, h = y1 - y0;
    // The spare texel to the right and below keeps neighbouring glyphs apart. An empty box, such
    // as a space's, reserves nothing and is cached as not valid.
    bool placed = w > 0 && h > 0 && atlas.reserve(w + 1, h + 1, g.x, g.y);
    if (!placed && w > 0 && h > 0 && w + 1 <= GlyphAtlas::kSize && h + 1 <= GlyphAtlas::kSize) {
        // Full: start the atlas again; the glyphs still in use are baked again as drawn.
        atlas.clear();
        glyphs_.clear();
        bakedGeneration_ = atlas.generation();
        placed = atlas.reserve(w + 1, h + 1, g.x, g.y);
    }
    if (placed) {
        g.w = w;
        g.h = h;
        g.offsetX = static_cast<float>(x0);
        g.offsetY = static_cast<float>(y0);
        stbtt_MakeCodepointBitmap(&impl_->info, atlas.row(g.y) + g.x, w, h, GlyphAtlas::kSize, s, s, static_cast<int>(cp));
        atlas.touch();
        g.valid = true;
    }
    // The reference lasts until the cache is next cleared, which a later call of this method can
    // do.
    return glyphs_.emplace(key, g).first->second;
}

// Packs areas left to right on shelves: with shelfX_ at 1000, a width of 30 would pass 1024, so a
// new shelf starts at x 0, below the tallest area of the current one.
bool GlyphAtlas::reserve(int w, int h, int& x, int& y) {
    if (w > kSize || h > kSize) return false;
    if (shelfX_ + w > kSize) {
        shelfY_ += shelfH_;
        shelfX_ = 0;
        shelfH_ = 0;
    }
    if (shelfY_ + h > kSize) return false;
    x = shelfX_;
    y = shelfY_;
    shelfX_ += w;
    shelfH_ = std::max(shelfH_, h);
    return true;
}

void GlyphAtlas::clear() {
    std::fill(pixels_.begin(), pixels_.end(), 0);
    shelfX_ = shelfY_ = shelfH_ = 0;
    ++generation_;
    touch();
}

uint32_t decodeUtf8(const std::string& s, size_t& i) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = byte(i);
    int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    // A stray continuation byte or a sequence cut off by the end of the string costs one byte. The
    // caller must keep `i` below s.size().
    if (extra < 0 || i + extra >= s.size() + (extra == 0 ? 1 : 0)) {
        ++i;
        return 0xFFFD;
    }
    // Keeps the lead byte's payload bits: for E2 82 AC, 0xE2 & 0x0F is 2, then 2 << 6 | 2 is 0x82,
    // then 0x82 << 6 | 0x2C is 0x20AC.
    uint32_t cp = extra == 0 ? c : c & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        unsigned char n = byte(i + k);
        if ((n & 0xC0) != 0x80) {
            // Steps over the lead byte alone, so the byte that broke the sequence still gets its
            // own turn.
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (n & 0x3F);
    }
    i += extra + 1;
    return cp;
}
