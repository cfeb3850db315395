// Glyphs placed in the scene (world-space interface labels) show with the scene.
#include "RenderFixture.h"

#include "platform/core/EngineSystem.h"
#include "platform/render/Canvas2D.h"
#include "platform/render/Texture.h"

#include <glm/gtc/matrix_transform.hpp>

namespace {

// Paints one white square in the scene every frame, after the scene was rendered, as
// the interface does.
class WorldLabelPainter : public EngineSystem {
public:
    explicit WorldLabelPainter(RenderService& render) : render_(render) {}
    void render(Engine&) override {
        CanvasGlyph g{{-0.5f, -0.5f, 1, 1}, {0, 0, 1, 1}};
        render_.canvas().drawWorldGlyphs(glm::translate(Mat4(1), Vec3(0, 1, 0)), white_, std::span<const CanvasGlyph>(&g, 1),
                                         Color::white());
    }

private:
    RenderService& render_;
    std::shared_ptr<const Texture> white_ = std::make_shared<Texture>(1, 1, TextureFormat::Alpha8, std::vector<uint8_t>{255});
};

class WorldTextTest : public RenderFixture {};

TEST_F(WorldTextTest, AGlyphPaintedAfterTheSceneShowsInTheNextFrame) {
    addCamera({0, 1, -3});
    WorldLabelPainter painter(*render);
    engine.addSystem(painter);
    frame();
    ScreenPixels p = frame();
    engine.removeSystem(painter);
    EXPECT_GT(luminance(mean(p, 75, 55, 85, 65)), 0.9f) << "the square in the middle of the view";
    EXPECT_LT(luminance(mean(p, 0, 0, 8, 8)), 0.05f);
}

}  // namespace
