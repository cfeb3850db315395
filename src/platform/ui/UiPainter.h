// The small drawing interface the interface draws through, in screen pixels (origin
// top left, y down). The renderer provides the real one; tests count and record.
#pragma once

#include "platform/core/Math.h"
#include "platform/ui/UiRect.h"

#include <string>
#include <vector>

class Component;
class GlyphAtlas;

struct GlyphQuad {
    UiRect rect;  // screen pixels
    UiRect uv;    // 0..1 in the atlas
    Color color;
    float skew = 0;  // italic slant: x offset per pixel of height above the baseline
};

class UiPainter {
public:
    virtual ~UiPainter() = default;
    virtual void beginFrame(Vec2 /*screenSize*/) {}
    virtual void endFrame() {}
    // World-space canvases: the following draws are in canvas units (y down from the
    // canvas' top left) mapped into the world by this matrix; null returns to the screen.
    virtual void setWorldTransform(const Mat4* /*canvasToWorld*/) {}
    // The component whose drawing follows (null: the interface's own, such as the
    // open drop-down list's frame): a painter that checks what lies behind a text.
    virtual void beginPart(const Component* /*source*/) {}
    virtual void drawRect(const UiRect& r, const Color& c) = 0;
    // A texture by asset path; a border (left, bottom, right, top texels, scaled by
    // borderScale) asks for a nine-slice that keeps the corners unstretched.
    virtual void drawImage(const UiRect& r, const std::string& texture, const Color& c, const Vec4& border, float borderScale) = 0;
    virtual void drawGlyphs(const GlyphAtlas& atlas, const std::vector<GlyphQuad>& quads) = 0;
    virtual void pushClip(const UiRect& r) = 0;
    virtual void popClip() = 0;
    // False when what is painted is never shown (no GPU): images and texts, which only
    // draw, are then skipped; widgets still paint, as they keep where they were drawn.
    virtual bool shown() const { return true; }
};

// Counts what would be drawn: headless runs and measurements.
class CountingPainter : public UiPainter {
public:
    size_t rects = 0, images = 0, glyphBatches = 0, glyphs = 0, clips = 0;
    size_t drawCalls() const { return rects + images + glyphBatches; }
    void reset() { rects = images = glyphBatches = glyphs = clips = 0; }
    void drawRect(const UiRect&, const Color&) override { ++rects; }
    void drawImage(const UiRect&, const std::string&, const Color&, const Vec4&, float) override { ++images; }
    void drawGlyphs(const GlyphAtlas&, const std::vector<GlyphQuad>& q) override {
        ++glyphBatches;
        glyphs += q.size();
    }
    void pushClip(const UiRect&) override { ++clips; }
    void popClip() override {}
};
