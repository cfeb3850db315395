#include "platform/ui/Text.h"

#include "platform/assets/TypeBuilder.h"
#include "platform/ui/UiPainter.h"
#include "platform/ui/UiResources.h"

#include <cmath>

std::vector<TextRun> TextGraphic::runs() const {
    TextStyle base{fontSize, color, bold, italic};
    return parseRichText(text, base, markup());
}

TextLayoutResult TextGraphic::layout(const Fonts& fonts, Vec2 size) const {
    return layoutText(runs(), fonts, size.x, size.y, alignment, wrap, lineSpacing);
}

const TextLayoutResult& TextGraphic::cachedLayout(const Fonts& fonts, Vec2 size) {
    LayoutKey key{text, fontSize, lineSpacing, color, bold, italic, wrap, markup(), alignment, size, fonts.regular, fonts.bold};
    if (!cacheValid_ || !(key == cacheKey_)) {
        cached_ = layout(fonts, size);
        cacheKey_ = std::move(key);
        cacheValid_ = true;
    }
    return cached_;
}

void TextGraphic::paint(const UiPaint& p) {
    const Fonts& fonts = p.resources.fonts();
    if (!fonts.regular || text.empty() || p.screen.empty()) return;
    Vec2 k = p.pixelsPerUnit;
    const TextLayoutResult& r = cachedLayout(fonts, {p.screen.w / k.x, p.screen.h / k.y});
    std::vector<GlyphQuad> quads;
    quads.reserve(r.glyphs.size());
    GlyphAtlas& atlas = p.resources.atlas();
    constexpr float inv = 1.0f / GlyphAtlas::kSize;
    for (const PlacedGlyph& g : r.glyphs) {
        if (g.codepoint == ' ') continue;
        int px = std::max(1, static_cast<int>(std::lround(g.style.size * k.y)));
        const GlyphImage& img = fonts.pick(g.style.bold).glyph(g.codepoint, px, atlas);
        if (!img.valid) continue;
        GlyphQuad q;
        q.rect = {p.screen.x + g.x * k.x + img.offsetX, p.screen.y + g.baseline * k.y + img.offsetY,
                  static_cast<float>(img.w), static_cast<float>(img.h)};
        q.uv = {img.x * inv, img.y * inv, img.w * inv, img.h * inv};
        Color c = g.style.color;
        q.color = {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
        q.skew = g.style.italic ? 0.2f : 0;
        quads.push_back(q);
    }
    if (!quads.empty()) p.painter.drawGlyphs(atlas, quads);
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
