// Renders small scenes offscreen and looks at the pixels.
#include "RenderFixture.h"

#include "platform/render/Texture.h"

#include <stb_image.h>

#include <filesystem>

namespace {

// Links world points to the pixels that show them, so a test can sample an object by its position
// in the scene.
class PixelTest : public RenderFixture {
protected:
    // The pixel (row from the top) where a world point lands.
    std::pair<int, int> pixelOf(Camera& cam, Vec3 world) {
        // Screen y grows upwards while picture rows count down, hence the flip: on a 120 high
        // screen y 0.4 is row 119 and y 119.5 is row 0. Nothing is clamped, so the point must be
        // in view.
        Vec3 s = cam.worldToScreenPoint(world, render->screenWidth(), render->screenHeight());
        return {static_cast<int>(s.x), render->screenHeight() - 1 - static_cast<int>(s.y)};
    }
    // A 5 by 5 block centred on the pixel, since mean leaves out its end column and row: x 80
    // reads columns 78 to 82. The centre must lie at least 2 pixels inside the picture.
    Color around(const ScreenPixels& p, std::pair<int, int> xy) {
        return mean(p, xy.first - 2, xy.second - 2, xy.first + 3, xy.second + 3);
    }
};

TEST_F(PixelTest, AnObjectsColourShowsWhereItStands) {
    Camera& cam = addCamera({0, 1, -5});
    addSun({50, 30, 0});
    addShape("Cube", {-1.2f, 1, 0}, {1, 0, 0});
    addShape("Sphere", {1.2f, 1, 0}, {0, 0, 1});
    ScreenPixels p = frame();
    ASSERT_EQ(p.width, 160);
    // Aims half a unit from the centre towards the camera at z -5, at the side it sees.
    Color left = around(p, pixelOf(cam, {-1.2f, 1, -0.5f}));
    Color right = around(p, pixelOf(cam, {1.2f, 1, -0.5f}));
    Color corner = mean(p, 0, 0, 8, 8);
    EXPECT_GT(left.r, 0.3f);
    EXPECT_LT(left.g + left.b, 0.1f);
    EXPECT_GT(right.b, 0.3f);
    EXPECT_LT(right.r + right.g, 0.1f);
    EXPECT_LT(luminance(corner), 0.02f) << "the background is the camera's black";
}

TEST_F(PixelTest, FacesTurnedAwayFromTheCameraAreNotDrawn) {
    addCamera({0, 0, -3});
    MeshRenderer& q = addShape("Quad", {0, 0, 0}, {1, 1, 1}, Vec3(3));
    // There is no light in this scene; unlit, the white quad is bright by its colour alone, so a
    // dark result below can only mean it was not drawn.
    q.material().kind = MaterialKind::Unlit;
    EXPECT_GT(luminance(mean(frame(), 70, 50, 90, 70)), 0.9f);
    q.transform().setEulerAngles({0, 180, 0});
    EXPECT_LT(luminance(mean(frame(), 70, 50, 90, 70)), 0.05f);
}

// The parameter is the mode handed to setShadows; 0 turns shadows off.
class ShadowModeTest : public PixelTest, public ::testing::WithParamInterface<int> {};

TEST_P(ShadowModeTest, TheSunsShadowDarkensTheFloorOnlyWhenShadowsAreOn) {
    // Looks straight down from 10 m. The sight line to the shaded sample at z -0.3 crosses the
    // slab's height of 3 at z -0.21, well away from the slab's centre at z -2, so the floor is
    // seen and not the slab.
    Camera& cam = addCamera({0, 10, 0}, {90, 0, 0});
    addSun({60, 0, 0}, LightShadows::Soft);
    addShape("Plane", {0, 0, 0}, {1, 1, 1});
    addShape("Cube", {0, 3, -2}, {1, 1, 1}, {2, 0.2f, 2});
    render->quality().setShadows(GetParam());
    ScreenPixels p = frame();
    // The slab's shadow falls 3 / tan 60 = 1.7 m towards +Z from below it.
    float shaded = luminance(around(p, pixelOf(cam, {0, 0, -0.3f})));
    // Same floor, same sun and same z, only 3 m aside, so the shadow is what sets the two samples
    // apart.
    float open = luminance(around(p, pixelOf(cam, {3, 0, -0.3f})));
    if (GetParam() == 0) EXPECT_NEAR(shaded, open, 0.03f);
    else EXPECT_LT(shaded, open - 0.2f) << "shadow mode " << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Modes, ShadowModeTest, ::testing::Values(0, 1, 2), [](const ::testing::TestParamInfo<int>& i) {
    return std::string(i.param == 0 ? "NoShadows" : i.param == 1 ? "Hard" : "HardAndSoft");
});

TEST_F(PixelTest, MainTexOffsetMovesTheTexture) {
    addCamera({0, 0, -1});
    MeshRenderer& q = addShape("Quad", {0, 0, 0}, {1, 1, 1}, Vec3(4));
    // Two RGBA texels side by side, red then green. Smoothing is off so that the samples are not a
    // blend of both.
    auto tex = std::make_shared<Texture>(2, 1, TextureFormat::Rgba8, std::vector<uint8_t>{255, 0, 0, 255, 0, 255, 0, 255});
    tex->smooth = false;
    q.material().kind = MaterialKind::Unlit;
    q.material().setTexture("_MainTex", tex);
    Color before = mean(frame(), 30, 50, 50, 70);
    // Half the width is one texel of the two: a point left of the middle at u 0.25 now reads 0.75,
    // which is green. The sampled columns 30 to 49 all lie left of the middle column, 80.
    q.material().setMainTextureOffset({0.5f, 0});
    Color after = mean(frame(), 30, 50, 50, 70);
    EXPECT_GT(before.r, 0.9f);
    EXPECT_LT(before.g, 0.1f);
    EXPECT_GT(after.g, 0.9f);
    EXPECT_LT(after.r, 0.1f);
}

TEST_F(PixelTest, FogTurnsFarSurfacesToTheFogColour) {
    addCamera({0, 0, -3});
    MeshRenderer& q = addShape("Quad", {0, 0, 0}, {1, 0, 0}, Vec3(4));
    q.material().kind = MaterialKind::Unlit;
    render->environment().fog = true;
    render->environment().fogColor = {0, 1, 0, 1};
    // The fog is complete at 2 and the quad stands 3 from the camera, so its red should give way
    // entirely to the green.
    render->environment().fogStart = 0;
    render->environment().fogEnd = 2;
    Color c = mean(frame(), 70, 50, 90, 70);
    EXPECT_GT(c.g, 0.9f);
    EXPECT_LT(c.r, 0.1f);
}

TEST_F(PixelTest, ScreenshotHasTheScreensSizeAndIsWrittenAtTheEndOfTheFrame) {
    addCamera({0, 1, -5});
    addShape("Cube", {0, 1, 0}, {1, 1, 0});
    auto file = std::filesystem::temp_directory_path() / "br_render_test" / "shot.png";
    // A picture left by an earlier run would defeat the check that nothing is written before the
    // frame ends.
    std::filesystem::remove(file);
    // Differs from the fixture's 160 by 120, so the size read back shows that the screen size was
    // followed.
    render->setScreenSize(200, 100);
    render->captureScreenshot(file.string());
    EXPECT_FALSE(std::filesystem::exists(file));
    engine.runFrame(1 / 60.f);
    int w = 0, h = 0, n = 0;
    ASSERT_TRUE(stbi_info(file.string().c_str(), &w, &h, &n)) << file;
    EXPECT_EQ(w, 200);
    EXPECT_EQ(h, 100);
}

TEST_F(PixelTest, AScreenshotThatCannotBeWrittenIsLogged) {
    addCamera({0, 1, -5});
    // No folder can be created under /proc, so the write fails whatever rights the test runs with.
    render->captureScreenshot("/proc/no/such/folder/shot.png");
    engine.runFrame(1 / 60.f);
    EXPECT_TRUE(engine.log().contains("Screenshot /proc/no/such/folder/shot.png not written", LogLevel::Error));
}

}  // namespace

// At every preset, the software ones working point lights out at the vertices included:
// a lamp brightens a sphere beside it and the floor below, and leaves the far floor dark.
class PointLightPresetTest : public PixelTest, public ::testing::WithParamInterface<int> {};

TEST_P(PointLightPresetTest, ALampLightsWhatIsNearIt) {
    Camera& cam = addCamera({0, 6, -6}, {45, 0, 0});
    addShape("Plane", {0, 0, 0}, {1, 1, 1}, Vec3(0.5f));
    addShape("Sphere", {-1, 0.5f, 0}, {1, 1, 1});
    GameObject& lamp = engine.activeScene().createObject("Lamp");
    lamp.transform().setPosition({-1, 1.5f, -1});
    Light& l = lamp.addComponent<Light>();
    l.type = LightType::Point;
    l.range = 3;
    l.intensity = 2;
    // With no ambient light and no sun, brightness comes from the lamp alone. Its range is 3: the
    // sphere's sample is about 1.0 away, the near floor's 1.6 and the far floor's 4.5, beyond its
    // reach.
    render->environment().ambientLight = Color::black();
    render->quality().setQualityLevel(GetParam());
    ScreenPixels p = frame();
    float sphere = luminance(around(p, pixelOf(cam, {-1, 0.6f, -0.5f})));
    float nearFloor = luminance(around(p, pixelOf(cam, {-1, 0, -1.5f})));
    float farFloor = luminance(around(p, pixelOf(cam, {2, 0, 2})));
    EXPECT_GT(sphere, 0.25f);
    EXPECT_GT(nearFloor, 0.1f);
    EXPECT_LT(farFloor, 0.03f);
}

// These are quality levels, passed to setQualityLevel.
INSTANTIATE_TEST_SUITE_P(Presets, PointLightPresetTest, ::testing::Values(0, 1, 2));
