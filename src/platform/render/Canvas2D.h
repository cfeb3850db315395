// The 2D drawing interface the interface module draws through: solid rectangles, textured
// quads and text glyph quads in screen pixels (origin top left, y down), clipped by a
// stack of scissor rectangles, batched, and drawn over the 3D scene at the end of the
// frame as if in the order given; plus world-space glyph quads for labels placed in the
// scene. A quad joins an earlier batch of its texture and clip when nothing painted since
// that batch overlaps it, so text, panels and icons interleaved over a screen cost one
// draw per texture rather than one per change, and the pixels stay the same.
#pragma once

#include "platform/core/Math.h"
#include "platform/render/Texture.h"

#include <memory>
#include <span>
#include <vector>

struct ScreenRect {
    float x = 0, y = 0, w = 0, h = 0;
};

// One glyph: where it goes (screen pixels, or local units for world text) and which part
// of the atlas it shows (0..1, origin at the atlas's top left).
struct CanvasGlyph {
    ScreenRect rect;
    ScreenRect uv;
};

class Canvas2D {
public:
    struct Vertex {
        Vec3 position;
        Vec2 uv;
        Color color;
    };
    // Quads with the same texture and clip, drawn by one call.
    struct Batch {
        std::shared_ptr<const Texture> texture;  // null: plain colour
        bool clipped = false;
        ScreenRect clip;
        size_t firstVertex = 0;
        size_t vertexCount = 0;
        // What the batch's quads may cover on the screen (within the clip).
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    };
    // How many batches back a quad looks for one to join.
    static constexpr size_t batchLookBack = 24;
    struct WorldBatch {
        Mat4 model{1};
        std::shared_ptr<const Texture> texture;
        size_t firstVertex = 0;
        size_t vertexCount = 0;
    };

    // The size of the screen in pixels this frame.
    int width() const { return width_; }
    int height() const { return height_; }

    void drawRect(const ScreenRect& r, const Color& color);
    // `uv` is the part of the texture shown (0..1, origin top left); null texture draws white.
    void drawImage(const ScreenRect& r, std::shared_ptr<const Texture> texture, const ScreenRect& uv, const Color& tint = Color::white());
    void drawImage(const ScreenRect& r, std::shared_ptr<const Texture> texture, const Color& tint = Color::white()) {
        drawImage(r, std::move(texture), {0, 0, 1, 1}, tint);
    }
    // Glyph atlases are usually Alpha8 textures: coverage times the colour.
    void drawGlyphs(std::shared_ptr<const Texture> atlas, std::span<const CanvasGlyph> glyphs, const Color& color);
    // Glyphs in the plane of `model` (local x right, y up, one unit per local unit), drawn
    // with the scene and hidden behind nearer objects.
    void drawWorldGlyphs(const Mat4& model, std::shared_ptr<const Texture> atlas, std::span<const CanvasGlyph> glyphs, const Color& color);

    // Later draws are clipped to this rectangle (intersected with the enclosing one).
    void pushScissor(const ScreenRect& r);
    void popScissor();

    // Used by the renderer: the batches in the order they are drawn, over `vertices()`.
    const std::vector<Vertex>& vertices() const {
        settle();
        return vertices_;
    }
    const std::vector<Batch>& batches() const {
        settle();
        return batches_;
    }
    // The glyphs in the scene for the view being rendered: those painted in the frame
    // before, since the interface paints after the scene is drawn.
    const std::vector<Vertex>& worldVertices() const { return sceneWorldVertices_; }
    const std::vector<WorldBatch>& worldBatches() const { return sceneWorldBatches_; }
    // Clears the screen drawing; the world glyphs painted so far go to the next scene.
    void beginFrame(int width, int height);

private:
    void quad(const ScreenRect& r, const ScreenRect& uv, const Color& c, const std::shared_ptr<const Texture>& t);
    // Lays the quads out batch by batch.
    void settle() const;

    int width_ = 0, height_ = 0;
    // The quads as painted (six vertices each) and the batch each one joined.
    std::vector<Vertex> painted_;
    std::vector<uint32_t> quadBatch_;
    mutable bool settled_ = true;
    mutable std::vector<Vertex> vertices_;
    mutable std::vector<Batch> batches_;
    std::vector<ScreenRect> scissors_;
    std::vector<Vertex> worldVertices_;
    std::vector<WorldBatch> worldBatches_;
    std::vector<Vertex> sceneWorldVertices_;
    std::vector<WorldBatch> sceneWorldBatches_;
};
