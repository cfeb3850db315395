// Draws the interface through the renderer's 2D canvas: rectangles, nine-sliced
// images, glyph batches (the atlas is uploaded when it changes), clips, and the
// world-space canvases' quads placed in the scene.
#pragma once

#include "platform/ui/UiPainter.h"

#include <map>
#include <memory>
#include <string>

class AssetDatabase;
class Canvas2D;
class Texture;

class CanvasPainter : public UiPainter {
public:
    CanvasPainter(Canvas2D& canvas, AssetDatabase* assets) : canvas_(canvas), assets_(assets) {}

    void setWorldTransform(const Mat4* canvasToWorld) override;
    void drawRect(const UiRect& r, const Color& c) override;
    void drawImage(const UiRect& r, const std::string& texture, const Color& c, const Vec4& border, float borderScale) override;
    void drawGlyphs(const GlyphAtlas& atlas, const std::vector<GlyphQuad>& quads) override;
    void pushClip(const UiRect& r) override;
    void popClip() override;
    bool shown() const override { return shown_; }
    // Set when nothing draws the canvas (a headless run).
    void setShown(bool shown) { shown_ = shown; }

private:
    std::shared_ptr<const Texture> texture(const std::string& path);
    std::shared_ptr<const Texture> atlasTexture(const GlyphAtlas& atlas);
    // One textured quad, on the screen or (with a world transform) in the scene.
    void quad(const UiRect& r, const UiRect& uv, const std::shared_ptr<const Texture>& t, const Color& c);

    Canvas2D& canvas_;
    AssetDatabase* assets_;
    bool world_ = false;
    bool shown_ = true;
    Mat4 worldModel_{1};
    std::shared_ptr<Texture> white_;
    std::map<std::string, std::shared_ptr<const Texture>> textures_;
    struct AtlasUpload {
        std::shared_ptr<Texture> texture;
        uint64_t version = 0;
    };
    std::map<const GlyphAtlas*, AtlasUpload> atlases_;
};
