#include "platform/ui/Text.h"

#include "platform/assets/TypeBuilder.h"
#include "platform/ui/UiPainter.h"
#include "platform/ui/UiResources.h"

#include <algorithm>
#include <cmath>

std::vector<TextRun> TextGraphic::runs() const {
    TextStyle base{fontSize, color, bold, italic};
    return parseRichText(text, base, markup());
}

namespace {

// The layout at the largest factor between `lo` (whose layout, `atLo`, fits) and `hi`
// that still fits `size`, bisected `steps` times: wrapping makes fit a step function of
// the size, so this is a search.
template <class LayoutAt>
TextLayoutResult largestFitting(float lo, float hi, int steps, TextLayoutResult atLo, Vec2 size, LayoutAt&& at) {
    TextLayoutResult best = std::move(atLo);
    for (int i = 0; i < steps; ++i) {
        float mid = (lo + hi) / 2;
        TextLayoutResult r = at(mid);
        if (TextGraphic::overflows(r, size)) {
            hi = mid;
        } else {
            lo = mid;
            best = std::move(r);
        }
    }
    return best;
}

}  // namespace

bool TextGraphic::overflows(const TextLayoutResult& r, Vec2 size) {
    // Half a unit of slack for rounding in the glyph advances.
    constexpr float kSlack = 0.5f;
    return r.width > size.x + kSlack || r.height > size.y + kSlack;
}

TextLayoutResult TextGraphic::fitted(const std::vector<TextRun>& base, const Fonts& fonts, Vec2 size, float factor) const {
    auto at = [&](float f) {
        std::vector<TextRun> scaled = base;
        for (TextRun& run : scaled) run.style.size *= f;
        return layoutText(scaled, fonts, size.x, size.y, alignment, wrap, lineSpacing);
    };
    TextLayoutResult full = at(factor);
    if (!bestFit || fontSize <= 0 || !overflows(full, size)) return full;
    // The largest size between the minimum and the set one that fits; the minimum when
    // nothing does. Wrapping makes fit a step function of the size, so this is a search.
    float lo = std::clamp(minFontSize / fontSize, 0.01f, 1.0f) * factor;
    TextLayoutResult smallest = at(lo);
    if (overflows(smallest, size)) return smallest;
    return largestFitting(lo, factor, 8, std::move(smallest), size, at);
}

TextLayoutResult TextGraphic::layout(const Fonts& fonts, Vec2 size, float scale) const {
    std::vector<TextRun> base = runs();
    TextLayoutResult grown = fitted(base, fonts, size, scale);
    if (scale <= 1 || !overflows(grown, size)) return grown;
    // A box too small for the text at the player's size: the text grows as far as the
    // box holds it, and never below its layout at the designed size.
    TextLayoutResult best = fitted(base, fonts, size, 1);
    if (overflows(best, size)) return best;
    return largestFitting(1, scale, 6, std::move(best), size, [&](float f) { return fitted(base, fonts, size, f); });
}

const TextLayoutResult& TextGraphic::cachedLayout(const Fonts& fonts, Vec2 size, float scale) {
    LayoutKey key{text, fontSize, lineSpacing, minFontSize, scale, color,         bold,      italic,
                  wrap, markup(), bestFit,     alignment,   size,  fonts.regular, fonts.bold};
    if (!cacheValid_ || !(key == cacheKey_)) {
        cached_ = layout(fonts, size, scale);
        cacheKey_ = std::move(key);
        cacheValid_ = true;
    }
    return cached_;
}

void TextGraphic::paint(const UiPaint& p) {
    const Fonts& fonts = p.resources.fonts();
    if (!fonts.regular || text.empty() || p.screen.empty()) return;
    Vec2 k = p.pixelsPerUnit;
    const TextLayoutResult& r = cachedLayout(fonts, {p.screen.w / k.x, p.screen.h / k.y}, p.resources.textScale());
    std::vector<GlyphQuad> quads;
    quads.reserve(r.glyphs.size());
    GlyphAtlas& atlas = p.resources.atlas();
    constexpr float inv = 1.0f / GlyphAtlas::kSize;
    // A glyph that finds the atlas full empties it, and the quads made before point at
    // nothing: the text is laid out again into the emptied atlas (once).
    for (int pass = 0; pass < 2; ++pass) {
        uint64_t generation = atlas.generation();
        quads.clear();
        for (const PlacedGlyph& g : r.glyphs) {
            if (g.codepoint == ' ') continue;
            int px = std::max(1, static_cast<int>(std::lround(g.style.size * k.y)));
            const GlyphImage& img = fonts.pick(g.style.bold).glyph(g.codepoint, px, atlas);
            if (!img.valid) continue;
            GlyphQuad q;
            q.rect = {p.screen.x + g.x * k.x + img.offsetX, p.screen.y + g.baseline * k.y + img.offsetY, static_cast<float>(img.w),
                      static_cast<float>(img.h)};
            q.uv = {img.x * inv, img.y * inv, img.w * inv, img.h * inv};
            q.color = shade(g.style.color);
            q.skew = g.style.italic ? 0.2f : 0;
            quads.push_back(q);
        }
        if (atlas.generation() == generation) break;
    }
    if (quads.empty()) return;
    // The shade, then the outline (the glyphs moved round a circle), then the text, each
    // a batch of its own colour: the text's own batch is always the last one.
    auto copies = [&](const Color& c, Vec2 by, int steps, float radius) {
        std::vector<GlyphQuad> out;
        out.reserve(quads.size() * steps);
        Color sc = shade(c);
        for (int i = 0; i < steps; ++i) {
            float a = 6.2831853f * i / steps;
            Vec2 d = by + Vec2(std::cos(a), std::sin(a)) * radius;
            for (GlyphQuad q : quads) {
                q.rect.x += d.x;
                q.rect.y += d.y;
                q.color = {sc.r, sc.g, sc.b, sc.a * q.color.a / std::max(0.001f, shade(color).a)};
                out.push_back(q);
            }
        }
        p.painter.drawGlyphs(atlas, out);
    };
    float outline = outlineWidth * k.y;
    if (shadowColor.a > 0) copies(shadowColor, shadowOffset * k, outline > 0 ? 8 : 1, outline);
    if (outline > 0 && outlineColor.a > 0) copies(outlineColor, {0, 0}, outline > 2.5f ? 12 : 8, outline);
    p.painter.drawGlyphs(atlas, quads);
}

template <class T>
void TextGraphic::describeText(TypeBuilder<T>& t) {
    t.field("text", &T::text)
        .field("fontSize", &T::fontSize)
        .field("color", &T::color)
        .field("bold", &T::bold)
        .field("italic", &T::italic)
        .field("alignment", &T::alignment)
        .field("wrap", &T::wrap)
        .field("lineSpacing", &T::lineSpacing)
        .field("bestFit", &T::bestFit)
        .field("minFontSize", &T::minFontSize)
        .field("outlineColor", &T::outlineColor)
        .field("outlineWidth", &T::outlineWidth)
        .field("shadowColor", &T::shadowColor)
        .field("shadowOffset", &T::shadowOffset)
        .field("raycastTarget", &T::raycastTarget);
}

void Text::Describe(TypeBuilder<Text>& t) {
    describeText(t);
    t.operation("SetText", &TextGraphic::setText);
}
void RichTextLabel::Describe(TypeBuilder<RichTextLabel>& t) {
    describeText(t);
    t.operation("SetText", &TextGraphic::setText);
}
