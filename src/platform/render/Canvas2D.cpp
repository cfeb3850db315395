#include "platform/render/Canvas2D.h"

#include <algorithm>

void Canvas2D::beginFrame(int width, int height) {
    width_ = width;
    height_ = height;
    vertices_.clear();
    batches_.clear();
    scissors_.clear();
    sceneWorldVertices_.swap(worldVertices_);
    sceneWorldBatches_.swap(worldBatches_);
    worldVertices_.clear();
    worldBatches_.clear();
}

void Canvas2D::quad(const ScreenRect& r, const ScreenRect& uv, const Color& c, const std::shared_ptr<const Texture>& t) {
    bool clipped = !scissors_.empty();
    ScreenRect clip = clipped ? scissors_.back() : ScreenRect{};
    if (clipped && (clip.w <= 0 || clip.h <= 0)) return;
    bool merge = !batches_.empty() && batches_.back().texture == t && batches_.back().clipped == clipped &&
                 (!clipped || (batches_.back().clip.x == clip.x && batches_.back().clip.y == clip.y && batches_.back().clip.w == clip.w &&
                               batches_.back().clip.h == clip.h));
    if (!merge) batches_.push_back({t, clipped, clip, vertices_.size(), 0});
    Vertex a{{r.x, r.y, 0}, {uv.x, uv.y}, c};
    Vertex b{{r.x + r.w, r.y, 0}, {uv.x + uv.w, uv.y}, c};
    Vertex d{{r.x + r.w, r.y + r.h, 0}, {uv.x + uv.w, uv.y + uv.h}, c};
    Vertex e{{r.x, r.y + r.h, 0}, {uv.x, uv.y + uv.h}, c};
    vertices_.insert(vertices_.end(), {a, b, d, a, d, e});
    batches_.back().vertexCount += 6;
}

void Canvas2D::drawRect(const ScreenRect& r, const Color& color) { quad(r, {0, 0, 1, 1}, color, nullptr); }

void Canvas2D::drawImage(const ScreenRect& r, std::shared_ptr<const Texture> texture, const ScreenRect& uv, const Color& tint) {
    quad(r, uv, tint, texture);
}

void Canvas2D::drawGlyphs(std::shared_ptr<const Texture> atlas, std::span<const CanvasGlyph> glyphs, const Color& color) {
    for (const auto& g : glyphs) quad(g.rect, g.uv, color, atlas);
}

void Canvas2D::drawWorldGlyphs(const Mat4& model, std::shared_ptr<const Texture> atlas, std::span<const CanvasGlyph> glyphs,
                               const Color& color) {
    WorldBatch batch{model, std::move(atlas), worldVertices_.size(), 0};
    for (const auto& g : glyphs) {
        const ScreenRect& r = g.rect;
        const ScreenRect& uv = g.uv;
        // Local y points up, while glyph rectangles are laid out downwards like the screen.
        Vertex a{{r.x, -r.y, 0}, {uv.x, uv.y}, color};
        Vertex b{{r.x + r.w, -r.y, 0}, {uv.x + uv.w, uv.y}, color};
        Vertex d{{r.x + r.w, -(r.y + r.h), 0}, {uv.x + uv.w, uv.y + uv.h}, color};
        Vertex e{{r.x, -(r.y + r.h), 0}, {uv.x, uv.y + uv.h}, color};
        worldVertices_.insert(worldVertices_.end(), {a, b, d, a, d, e});
        batch.vertexCount += 6;
    }
    if (batch.vertexCount) worldBatches_.push_back(std::move(batch));
}

void Canvas2D::pushScissor(const ScreenRect& r) {
    ScreenRect c = r;
    if (!scissors_.empty()) {
        const ScreenRect& o = scissors_.back();
        float x0 = std::max(c.x, o.x), y0 = std::max(c.y, o.y);
        float x1 = std::min(c.x + c.w, o.x + o.w), y1 = std::min(c.y + c.h, o.y + o.h);
        c = {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
    }
    scissors_.push_back(c);
}

void Canvas2D::popScissor() {
    if (!scissors_.empty()) scissors_.pop_back();
}
