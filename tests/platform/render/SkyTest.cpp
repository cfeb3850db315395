// The sky by hour: its colours, its sun, and what the picture shows.
#include "RenderFixture.h"

#include "platform/render/SkyCycle.h"
#include "platform/render/SkySystem.h"

namespace {

// A plain sum from 0 to 3 for colours within range; the night limit of 0.3 is thus an average of
// 0.1 per channel.
float brightness(const Color& c) { return c.r + c.g + c.b; }

TEST(SkyCycle, NightIsDarkDawnAndDuskAreWarmDayIsBlue) {
    SkyLook night = skyAt(1), dawn = skyAt(6), day = skyAt(12), dusk = skyAt(18.5f);
    EXPECT_LT(brightness(night.top), 0.3f);
    EXPECT_LT(night.sunIntensity, 0.3f);
    EXPECT_GT(dawn.horizon.r, dawn.horizon.b);
    EXPECT_GT(dusk.horizon.r, dusk.horizon.b);
    EXPECT_GT(day.top.b, day.top.r);
    EXPECT_GT(day.sunIntensity, dawn.sunIntensity);
    EXPECT_GT(day.sunEuler.x, dawn.sunEuler.x) << "the sun stands higher at noon";
    // 25 - 24 = 1, so both calls must give exactly the same colour.
    EXPECT_EQ(skyAt(25).top, skyAt(1).top) << "hours wrap around the day";
}

class SkyPixelTest : public RenderFixture {};

TEST_F(SkyPixelTest, TheSkyAtTheTopOfThePictureChangesWithTheHour) {
    // A pitch of -20 tilts the view upwards: the top rows show high sky and the bottom rows lie
    // nearer the horizon.
    Camera& cam = addCamera({0, 1, 0}, {-20, 0, 0});
    // addCamera sets a black background, which would hide the sky.
    cam.clearFlags = CameraClear::Skybox;
    GameObject& o = engine.activeScene().createObject("Sky");
    SkySystem& sky = o.addComponent<SkySystem>();
    sky.setHour(12);
    // Makes the renderer's sun this system's light, as the last check confirms.
    sky.makeSunTheScenesSun();
    Color noon = mean(frame(), 0, 0, 160, 10);
    sky.setHour(0);
    Color midnight = mean(frame(), 0, 0, 160, 10);
    sky.setHour(18.5f);
    // Reads the bottom ten rows, not the top, because the red of dusk is at the horizon.
    Color dusk = mean(frame(), 0, 110, 160, 120);
    EXPECT_GT(noon.b, noon.r);
    EXPECT_GT(brightness(noon), brightness(midnight) + 0.5f);
    EXPECT_GT(dusk.r, dusk.b) << "a red horizon at dusk";
    EXPECT_EQ(render->sun(), sky.sun());
}

TEST_F(SkyPixelTest, ASceneSunLightsTheObjectsItFaces) {
    addCamera({0, 0, -3});
    GameObject& o = engine.activeScene().createObject("Sky");
    // The background stays black and the block lies on the quad, so the difference between the
    // hours comes from the light on its surface.
    SkySystem& sky = o.addComponent<SkySystem>();
    addShape("Quad", {0, 0, 0}, {1, 1, 1}, Vec3(4));
    sky.setHour(12);
    float noon = luminance(mean(frame(), 60, 40, 100, 80));
    sky.setHour(0);
    float night = luminance(mean(frame(), 60, 40, 100, 80));
    EXPECT_GT(noon, night + 0.2f);
}

}  // namespace
