// Camera-facing pictures in the world (particles): a source hands the renderer its quads
// for each view, already facing that view's camera, and they are drawn after the blended
// surfaces, depth-tested but not writing depth, one draw per source, back to front.
#pragma once

#include "platform/core/Math.h"
#include "platform/render/Canvas2D.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

#include <memory>
#include <vector>

class Texture;

// The camera a source builds its quads for.
struct SpriteView {
    Vec3 position{0};
    Vec3 right{1, 0, 0};
    Vec3 up{0, 1, 0};
    Vec3 forward{0, 0, 1};
};

using SpriteVertex = Canvas2D::Vertex;

class SpriteSource {
public:
    virtual ~SpriteSource() = default;
    // False when there is nothing to draw; else the world box around what would be drawn
    // (the renderer leaves out sources outside a view).
    virtual bool spriteBounds(Bounds& out) const = 0;
    // Appends this view's triangles (six vertices a quad) in world space.
    virtual void appendSprites(const SpriteView& view, std::vector<SpriteVertex>& out) const = 0;
    // Null draws plain colour.
    virtual std::shared_ptr<const Texture> spriteTexture() const = 0;
    virtual BlendMode spriteBlend() const = 0;
};

// One view's sprites: every source's vertices in one array, back to front, a run per
// source or per neighbours in that order that share a texture and blending (one draw).
struct SpriteRun {
    std::shared_ptr<const Texture> texture;
    BlendMode blend = BlendMode::Alpha;
    size_t firstVertex = 0, vertexCount = 0;
    float viewDepth = 0;
};
struct SpriteList {
    std::vector<SpriteVertex> vertices;
    std::vector<SpriteRun> runs;
    std::vector<SpriteVertex> spare;  // kept for the reordering
    void clear() {
        vertices.clear();
        runs.clear();
    }
};
