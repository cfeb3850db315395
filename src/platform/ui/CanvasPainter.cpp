#include "platform/ui/CanvasPainter.h"

#include "platform/assets/AssetDatabase.h"
#include "platform/core/Log.h"
#include "platform/render/Canvas2D.h"
#include "platform/render/Texture.h"
#include "platform/ui/Font.h"

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

void CanvasPainter::setWorldTransform(const Mat4* canvasToWorld) {
    world_ = canvasToWorld != nullptr;
    // Canvas units run y down; the scene's glyph plane runs y up.
    if (world_) worldModel_ = *canvasToWorld * glm::scale(Mat4(1), Vec3(1, -1, 1));
}

void CanvasPainter::quad(const UiRect& r, const UiRect& uv, const std::shared_ptr<const Texture>& t, const Color& c) {
    if (!world_) {
        canvas_.drawImage({r.x, r.y, r.w, r.h}, t, {uv.x, uv.y, uv.w, uv.h}, c);
        return;
    }
    // In the scene everything goes as glyph quads; a plain colour uses a white coverage texel.
    if (!white_) white_ = std::make_shared<Texture>(1, 1, TextureFormat::Alpha8, std::vector<uint8_t>{255});
    CanvasGlyph g{{r.x, r.y, r.w, r.h}, {uv.x, uv.y, uv.w, uv.h}};
    canvas_.drawWorldGlyphs(worldModel_, t ? t : white_, std::span<const CanvasGlyph>(&g, 1), c);
}

void CanvasPainter::drawRect(const UiRect& r, const Color& c) {
    if (!world_) {
        canvas_.drawRect({r.x, r.y, r.w, r.h}, c);
        return;
    }
    quad(r, {0, 0, 1, 1}, nullptr, c);
}

std::shared_ptr<const Texture> CanvasPainter::texture(const std::string& path) {
    auto it = textures_.find(path);
    if (it != textures_.end()) return it->second;
    std::shared_ptr<const Texture> t;
    if (assets_ && !path.empty()) {
        try {
            t = assets_->load<Texture>(path);
        } catch (const std::exception& e) {
            // Drawn as a plain colour from now on; said once.
            logError(fmt::format("Interface image '{}' couldn't be loaded: {}", path, e.what()));
        }
    }
    textures_[path] = t;
    return t;
}

void CanvasPainter::drawImage(const UiRect& r, const std::string& path, const Color& c, const Vec4& border, float borderScale) {
    std::shared_ptr<const Texture> t = texture(path);
    bool sliced = t && (border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0);
    if (!sliced) {
        quad(r, {0, 0, 1, 1}, t, c);
        return;
    }
    // Nine-slice: corners keep their size, edges stretch one way, the middle both.
    // border is (left, bottom, right, top) in texels.
    float tw = static_cast<float>(t->width()), th = static_cast<float>(t->height());
    float scale = borderScale > 0 ? borderScale : 1;
    float l = border.x * scale, b = border.y * scale, rr = border.z * scale, top = border.w * scale;
    // Shrink the borders together when the rectangle is too small for them.
    float fx = (l + rr) > r.w && l + rr > 0 ? r.w / (l + rr) : 1;
    float fy = (top + b) > r.h && top + b > 0 ? r.h / (top + b) : 1;
    l *= fx, rr *= fx, top *= fy, b *= fy;
    const float xs[4] = {r.x, r.x + l, r.x + r.w - rr, r.x + r.w};
    const float ys[4] = {r.y, r.y + top, r.y + r.h - b, r.y + r.h};
    const float us[4] = {0, border.x / tw, 1 - border.z / tw, 1};
    const float vs[4] = {0, border.w / th, 1 - border.y / th, 1};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            UiRect cell{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
            if (cell.w <= 0 || cell.h <= 0) continue;
            quad(cell, {us[col], vs[row], us[col + 1] - us[col], vs[row + 1] - vs[row]}, t, c);
        }
}

std::shared_ptr<const Texture> CanvasPainter::atlasTexture(const GlyphAtlas& atlas) {
    AtlasUpload& up = atlases_[&atlas];
    if (!up.texture) {
        up.texture = std::make_shared<Texture>(GlyphAtlas::kSize, GlyphAtlas::kSize, TextureFormat::Alpha8, atlas.pixels());
        up.texture->wrap = TextureWrap::Clamp;
        up.version = atlas.version();
    } else if (up.version != atlas.version()) {
        up.texture->setPixels(atlas.pixels());
        up.version = atlas.version();
    }
    return up.texture;
}

void CanvasPainter::drawGlyphs(const GlyphAtlas& atlas, const std::vector<GlyphQuad>& quads) {
    if (quads.empty()) return;
    std::shared_ptr<const Texture> t = atlasTexture(atlas);
    // The canvas takes one colour per call: runs of one colour go together.
    std::vector<CanvasGlyph> run;
    Color runColor = quads.front().color;
    auto flush = [&] {
        if (run.empty()) return;
        if (world_) canvas_.drawWorldGlyphs(worldModel_, t, run, runColor);
        else canvas_.drawGlyphs(t, run, runColor);
        run.clear();
    };
    for (const GlyphQuad& q : quads) {
        if (!(q.color == runColor)) {
            flush();
            runColor = q.color;
        }
        if (q.skew == 0) {
            run.push_back({{q.rect.x, q.rect.y, q.rect.w, q.rect.h}, {q.uv.x, q.uv.y, q.uv.w, q.uv.h}});
            continue;
        }
        // The canvas draws upright rectangles only, so an italic glyph goes out as
        // horizontal bands, each shifted by the slant at its height above the glyph's foot.
        int bands = std::clamp(static_cast<int>(q.rect.h / 3), 2, 12);
        float bandH = q.rect.h / bands, bandV = q.uv.h / bands;
        float foot = q.rect.y + q.rect.h;
        for (int i = 0; i < bands; ++i) {
            float y = q.rect.y + i * bandH;
            float shift = q.skew * (foot - (y + bandH * 0.5f));
            run.push_back({{q.rect.x + shift, y, q.rect.w, bandH}, {q.uv.x, q.uv.y + i * bandV, q.uv.w, bandV}});
        }
    }
    flush();
}

void CanvasPainter::pushClip(const UiRect& r) { canvas_.pushScissor({r.x, r.y, r.w, r.h}); }
void CanvasPainter::popClip() { canvas_.popScissor(); }
