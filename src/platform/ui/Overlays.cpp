// The toast message and the screen-transition fade.
#include "platform/core/Engine.h"
#include "platform/ui/ScreenFader.h"
#include "platform/ui/Toast.h"
#include "platform/ui/UiPainter.h"
#include "platform/ui/UiResources.h"

Toast& Toast::current() { return Engine::current().services().get<Toast>(); }

// A new message replaces the one showing, with its time, colour and place: there is one slot and
// no queue.
void Toast::show(const std::string& text, float seconds, const Color& color, ToastPosition where) {
    text_ = text;
    remaining_ = seconds;
    color_ = color;
    position_ = where;
}

void Toast::paint(UiPainter& p, UiResources& r, Vec2 screen, float scale) const {
    if (!visible() || !r.fonts().regular) return;
    // At the player's text size: the box grows round the text, which wraps at 1400 units.
    const float fontSize = 40 * r.textScale();
    TextStyle style{fontSize, color_, false, false};
    auto layout = layoutText({TextRun{text_, style, false}}, r.fonts(), 1400, 0, TextAlign::UpperLeft, true);
    float pad = 24;
    // The layout is in canvas units; `scale` turns it into pixels here and in the glyph positions
    // below.
    Vec2 size = Vec2(layout.width + 2 * pad, layout.height + 2 * pad) * scale;
    Vec2 at = position_ == ToastPosition::TopCenter ? Vec2((screen.x - size.x) / 2, 40 * scale)
                                                    : Vec2(screen.x - size.x - 40 * scale, screen.y - size.y - 40 * scale);
    p.drawRect({at.x, at.y, size.x, size.y}, Color(0, 0, 0, 0.75f));
    std::vector<GlyphQuad> quads;
    constexpr float inv = 1.0f / GlyphAtlas::kSize;
    // Glyphs are baked at a whole pixel size, at least 1: 40 units at scale 0.667 is 26.68,
    // rounded to 27.
    int px = std::max(1, static_cast<int>(fontSize * scale + 0.5f));
    for (auto& g : layout.glyphs) {
        if (g.codepoint == ' ') continue;
        const GlyphImage& img = r.fonts().regular->glyph(g.codepoint, px, r.atlas());
        if (!img.valid) continue;
        // The pen position is scaled, but the bitmap's offset and size are not: they are already
        // pixels, as the glyph was baked at `px`. `inv` turns atlas texels into 0..1 texture
        // coordinates.
        quads.push_back(
            {{at.x + (pad + g.x) * scale + img.offsetX, at.y + (pad + g.baseline) * scale + img.offsetY, float(img.w), float(img.h)},
             {img.x * inv, img.y * inv, img.w * inv, img.h * inv},
             color_});
    }
    if (!quads.empty()) p.drawGlyphs(r.atlas(), quads);
}

ScreenFader& ScreenFader::current() { return Engine::current().services().get<ScreenFader>(); }

void ScreenFader::fade(const FadeRequest& request) {
    request_ = request;
    // A fade that starts while the screen is partly covered goes on from there.
    phase_ = Phase::Covering;
    // Picks the time that matches the present cover: alpha 0.4 with a duration of 2 starts at 0.8
    // seconds, so the screen does not jump.
    t_ = request_.duration > 0 ? alpha_ * request_.duration : 0;
    if (request_.duration <= 0) alpha_ = 1;
}

Color ScreenFader::cover() const {
    Color c = request_.color;
    c.a *= alpha_;
    return c;
}

// Steps through covering, holding, loading (when a scene is named) and revealing, at most one
// change of phase a call. `t_` is set back to 0 on entering Holding and on leaving it, so the
// delay and the reveal each count from their own start.
void ScreenFader::advance(float dt) {
    switch (phase_) {
        case Phase::Idle: return;
        case Phase::Covering:
            t_ += dt;
            alpha_ = request_.duration > 0 ? math::clamp01(t_ / request_.duration) : 1;
            if (alpha_ >= 1) {
                phase_ = Phase::Holding;
                t_ = 0;
                // Remembered before the load is asked for, so that Loading can tell when another
                // scene has become active.
                sceneAtCover_ = &engine_.activeScene();
            }
            return;
        case Phase::Holding:
            t_ += dt;
            if (t_ < request_.fadedDelay) return;
            t_ = 0;
            if (!request_.scene.empty()) {
                engine_.scenes().loadScene(request_.scene);
                phase_ = Phase::Loading;
            } else {
                phase_ = Phase::Revealing;
            }
            return;
        case Phase::Loading:
            // Reveal once the scene asked for has replaced the one that was covered.
            if (&engine_.activeScene() != sceneAtCover_ || engine_.activeScene().name() == request_.scene) phase_ = Phase::Revealing;
            return;
        case Phase::Revealing:
            t_ += dt;
            // Covering run backwards: 0.25 seconds into a duration of 0.5 leaves alpha at 0.5.
            alpha_ = request_.duration > 0 ? 1 - math::clamp01(t_ / request_.duration) : 0;
            if (alpha_ <= 0) phase_ = Phase::Idle;
            return;
    }
}

void ScreenFader::paint(UiPainter& p, Vec2 screen) const {
    Color c = cover();
    if (c.a > 0) p.drawRect({0, 0, screen.x, screen.y}, c);
}
