// What the interface tests share: a headless engine with the interface and a canvas, and
// a painter that keeps what each frame drew.
#pragma once

#include "platform/core/Engine.h"
#include "platform/input/Keyboard.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiModule.h"
#include "platform/ui/UiPainter.h"
#include "platform/ui/UiSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

// Keeps the rectangles and images in the order drawn (a plain rectangle has no texture)
// and each batch of glyph quads.
class RecordingPainter : public UiPainter {
public:
    struct Draw {
        UiRect rect;
        std::string texture;
        Color color;
    };
    std::vector<Draw> draws;
    std::vector<std::vector<GlyphQuad>> glyphBatches;

    void beginFrame(Vec2) override {
        draws.clear();
        glyphBatches.clear();
    }
    void drawRect(const UiRect& r, const Color& c) override { draws.push_back({r, "", c}); }
    void drawImage(const UiRect& r, const std::string& t, const Color& c, const Vec4&, float) override { draws.push_back({r, t, c}); }
    void drawGlyphs(const GlyphAtlas&, const std::vector<GlyphQuad>& q) override { glyphBatches.push_back(q); }
    void pushClip(const UiRect&) override {}
    void popClip() override {}

    size_t count(const std::string& texture) const {
        return std::count_if(draws.begin(), draws.end(), [&](const Draw& d) { return d.texture == texture; });
    }
    // Every glyph quad of the frame, batches joined.
    std::vector<GlyphQuad> glyphs() const {
        std::vector<GlyphQuad> all;
        for (const auto& batch : glyphBatches) all.insert(all.end(), batch.begin(), batch.end());
        return all;
    }
};

class UiBench : public ::testing::Test {
protected:
    Engine engine{Engine::Options{.headless = true, .seed = 1, .echoLog = false}};
    Keyboard& keys = engine.services().emplace<Keyboard>();
    UiSystem& ui = installUi(engine);
    EventSystem& events = engine.services().get<EventSystem>();
    GameObject& canvas = engine.activeScene().createObject("Canvas");
    RecordingPainter painter;

    void SetUp() override {
        canvas.addComponent<Canvas>();
        ui.setPainter(&painter);
    }
    GameObject& child(const char* name, GameObject& parent, Vec2 pos = {0, 0}, Vec2 size = {200, 80}) {
        GameObject& o = engine.activeScene().createObject(name, &parent.transform());
        auto& rt = o.addComponent<RectTransform>();
        rt.anchoredPosition = pos;
        rt.sizeDelta = size;
        return o;
    }
    void frame(float dt = 1 / 60.f) {
        engine.runFrame(dt);
        keys.newFrame();
    }
    void press(Key k) {
        keys.press(k);
        frame();
        keys.release(k);
        frame();
    }
};
