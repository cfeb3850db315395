// Objects that look alike are drawn together: each keeps its own place and colour, and
// open and closed casters both throw their shadows.
#include "RenderFixture.h"

namespace {

class BatchingTest : public RenderFixture {
protected:
    std::pair<int, int> pixelOf(Camera& cam, Vec3 world) {
        Vec3 s = cam.worldToScreenPoint(world, render->screenWidth(), render->screenHeight());
        return {static_cast<int>(s.x), render->screenHeight() - 1 - static_cast<int>(s.y)};
    }
    Color around(const ScreenPixels& p, std::pair<int, int> xy) {
        return mean(p, xy.first - 1, xy.second - 1, xy.first + 2, xy.second + 2);
    }
};

TEST_F(BatchingTest, CubesSharingAMeshAndMaterialKeepTheirColoursInOneDraw) {
    Camera& cam = addCamera({0, 1, -8});
    addSun({50, 30, 0});
    const Color colours[] = {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}, {1, 0, 0}, {0, 0, 1}};
    auto cube = builtinMesh("Cube");
    for (int i = 0; i < 5; ++i) {
        MeshRenderer& r = addShape("Cube", {static_cast<float>(i - 2) * 1.6f, 1, 0}, Color::white(), Vec3(0.8f));
        r.filter()->setMesh(cube);
        r.setSharedMaterial(nullptr);  // all on the default material, coloured per renderer
        r.color = colours[i];
    }
    ScreenPixels p = frame();
    for (int i = 0; i < 5; ++i) {
        Color c = around(p, pixelOf(cam, {static_cast<float>(i - 2) * 1.6f, 1, -0.4f}));
        const Color& want = colours[i];
        EXPECT_GT(c.r * want.r + c.g * want.g + c.b * want.b, 0.3f) << "cube " << i;
        EXPECT_LT(c.r * (1 - want.r) + c.g * (1 - want.g) + c.b * (1 - want.b), 0.1f) << "cube " << i;
    }
    EXPECT_LT(render->stats().drawCalls, 5) << "alike cubes share a draw";
}

// Closed casters and open ones (a quad, either side turned to the sun) all throw shadows.
struct Caster {
    const char* mesh;
    float pitch;
};
class CasterShapeTest : public BatchingTest, public ::testing::WithParamInterface<Caster> {};

TEST_P(CasterShapeTest, ThrowsItsShadow) {
    Camera& cam = addCamera({0, 10, 0}, {90, 0, 0});
    addSun({60, 0, 0}, LightShadows::Hard);
    addShape("Plane", {0, 0, 0}, {1, 1, 1});
    MeshRenderer& caster = addShape(GetParam().mesh, {0, 3, -2}, {1, 1, 1}, Vec3(2));
    caster.transform().setEulerAngles({GetParam().pitch, 0, 0});
    ScreenPixels p = frame();
    // As in the shadow mode test: the shadow falls about 1.7 m towards +Z from below it.
    float shaded = luminance(around(p, pixelOf(cam, {0, 0, -0.3f})));
    float open = luminance(around(p, pixelOf(cam, {3, 0, -0.3f})));
    EXPECT_LT(shaded, open - 0.2f) << GetParam().mesh << " at " << GetParam().pitch;
}

INSTANTIATE_TEST_SUITE_P(Shapes, CasterShapeTest,
                         ::testing::Values(Caster{"Cube", 0}, Caster{"Sphere", 0}, Caster{"Quad", 90}, Caster{"Quad", -90}),
                         [](const auto& info) {
                             return std::string(info.param.mesh) + (info.param.pitch < 0 ? "Down" : info.param.pitch > 0 ? "Up" : "");
                         });

}  // namespace
