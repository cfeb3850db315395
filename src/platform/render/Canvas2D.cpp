/*
 * Collects a frame's 2D quads and world-space glyphs and groups them into batches for the
 * renderer. Each screen quad is stored in paint order along with the index of the batch it joined;
 * settle later sorts the vertices by batch, when vertices() or batches() is read. Scissors form a
 * stack whose top already includes the enclosing ones. World glyphs skip this sorting and pass
 * through a pair of lists that beginFrame swaps.
 */
#include "platform/render/Canvas2D.h"

#include <algorithm>

void Canvas2D::beginFrame(int width, int height) {
    width_ = width;
    height_ = height;
    vertices_.clear();
    batches_.clear();
    painted_.clear();
    quadBatch_.clear();
    // With no quads and no batches left, the empty layout is already up to date.
    settled_ = true;
    scissors_.clear();
    // The lists just painted become the scene's, and the older ones come back to be cleared and
    // refilled. Clearing before the swap would lose the labels.
    sceneWorldVertices_.swap(worldVertices_);
    sceneWorldBatches_.swap(worldBatches_);
    worldVertices_.clear();
    worldBatches_.clear();
}

namespace {

// The rectangle matters only when both are clipped, and must then match exactly.
bool sameClip(const Canvas2D::Batch& b, bool clipped, const ScreenRect& clip) {
    return b.clipped == clipped && (!clipped || (b.clip.x == clip.x && b.clip.y == clip.y && b.clip.w == clip.w && b.clip.h == clip.h));
}

}  // namespace

void Canvas2D::quad(const ScreenRect& r, const ScreenRect& uv, const Color& c, const std::shared_ptr<const Texture>& t) {
    bool clipped = !scissors_.empty();
    ScreenRect clip = clipped ? scissors_.back() : ScreenRect{};
    if (clipped && (clip.w <= 0 || clip.h <= 0)) return;
    // Width or height may be negative for a mirrored quad, so the bounds are sorted before the
    // overlap tests.
    float x0 = std::min(r.x, r.x + r.w), x1 = std::max(r.x, r.x + r.w);
    float y0 = std::min(r.y, r.y + r.h), y1 = std::max(r.y, r.y + r.h);
    if (clipped) {
        x0 = std::max(x0, clip.x);
        y0 = std::max(y0, clip.y);
        x1 = std::min(x1, clip.x + clip.w);
        y1 = std::min(y1, clip.y + clip.h);
        if (x1 <= x0 || y1 <= y0) return;
    }
    // Walk back through the batches: join the first one of this texture and clip, unless
    // a batch in between overlaps the quad (it was painted over what came before it, and
    // the quad must go over it).
    size_t join = batches_.size();
    // With 30 batches the search covers indices 29 down to 6, which bounds the cost per quad.
    size_t stop = batches_.size() > batchLookBack ? batches_.size() - batchLookBack : 0;
    for (size_t i = batches_.size(); i-- > stop;) {
        const Batch& b = batches_[i];
        if (b.texture == t && sameClip(b, clipped, clip)) {
            join = i;
            break;
        }
        // Strict comparisons let quads that merely share an edge pass each other.
        if (b.x0 < x1 && x0 < b.x1 && b.y0 < y1 && y0 < b.y1) break;
    }
    // An index equal to the size means no batch was found; after the push, it is the new batch's
    // index.
    if (join == batches_.size()) batches_.push_back({t, clipped, clip, 0, 0, x0, y0, x1, y1});
    Batch& b = batches_[join];
    b.x0 = std::min(b.x0, x0);
    b.y0 = std::min(b.y0, y0);
    b.x1 = std::max(b.x1, x1);
    b.y1 = std::max(b.y1, y1);
    b.vertexCount += 6;
    // The corners keep the unclipped rectangle, so the uv needs no adjusting; the batch carries
    // the clip for drawing.
    Vertex a{{r.x, r.y, 0}, {uv.x, uv.y}, c};
    Vertex bv{{r.x + r.w, r.y, 0}, {uv.x + uv.w, uv.y}, c};
    Vertex d{{r.x + r.w, r.y + r.h, 0}, {uv.x + uv.w, uv.y + uv.h}, c};
    Vertex e{{r.x, r.y + r.h, 0}, {uv.x, uv.y + uv.h}, c};
    painted_.insert(painted_.end(), {a, bv, d, a, d, e});
    quadBatch_.push_back(static_cast<uint32_t>(join));
    settled_ = false;
}

// A counting sort that keeps paint order within each batch. The first loop turns counts into start
// offsets and zeroes the counts, which then serve as write positions and end at their old values,
// so painting can continue afterwards. If three quads joined batches 0, 1 and 0, the batches start
// at 0 and 12, and the third quad is copied to vertex 6.
void Canvas2D::settle() const {
    if (settled_) return;
    settled_ = true;
    size_t first = 0;
    for (auto& b : batches_) {
        b.firstVertex = first;
        first += b.vertexCount;
        b.vertexCount = 0;
    }
    vertices_.resize(first);
    for (size_t q = 0; q < quadBatch_.size(); ++q) {
        Batch& b = batches_[quadBatch_[q]];
        std::copy_n(painted_.begin() + static_cast<std::ptrdiff_t>(q * 6), 6,
                    vertices_.begin() + static_cast<std::ptrdiff_t>(b.firstVertex + b.vertexCount));
        b.vertexCount += 6;
    }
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
    // The start is taken before any glyph is added. Each call makes its own batch, as the model
    // matrix applies to the batch as a whole.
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
    // A call without glyphs leaves no empty batch behind.
    if (batch.vertexCount) worldBatches_.push_back(std::move(batch));
}

void Canvas2D::pushScissor(const ScreenRect& r) {
    ScreenRect c = r;
    if (!scissors_.empty()) {
        const ScreenRect& o = scissors_.back();
        float x0 = std::max(c.x, o.x), y0 = std::max(c.y, o.y);
        float x1 = std::min(c.x + c.w, o.x + o.w), y1 = std::min(c.y + c.h, o.y + o.h);
        // Rectangles that do not meet give zero size, which quad() rejects. An outer span of 0 to
        // 100 and an inner one of 80 to 150 leave x = 80 and width 20.
        c = {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
    }
    // Pushed even when empty, so that each popScissor still matches its push.
    scissors_.push_back(c);
}

void Canvas2D::popScissor() {
    if (!scissors_.empty()) scissors_.pop_back();
}
