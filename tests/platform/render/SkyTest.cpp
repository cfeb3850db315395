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
    EXPECT_LT(night.sunIntensity, day.sunIntensity * 0.65f) << "the moon is dimmer than the sun";
    EXPECT_GT(dawn.horizon.r, dawn.horizon.b);
    EXPECT_GT(dusk.horizon.r, dusk.horizon.b);
    EXPECT_GT(day.top.b, day.top.r);
    EXPECT_GT(day.sunIntensity, dawn.sunIntensity);
    EXPECT_GT(day.sunEuler.x, dawn.sunEuler.x) << "the sun stands higher at noon";
    EXPECT_EQ(skyAt(25).top, skyAt(1).top) << "hours wrap around the day";
}

// The hours the levels, the hub and the menu use, with the least elevation of the light
// that casts shadows at each (docs/art-direction.md).
struct HourInUse {
    float hour;
    float minShadowElevation;
};
const HourInUse kHoursInUse[] = {{7, 50}, {8, 55}, {9, 55}, {12, 65}, {15, 55}, {16, 55}, {18, 50}, {19, 50}, {22, 60}, {23, 60}};

Vec3 lightDirection(const Vec3& euler) { return math::fromEuler(euler) * Vec3(0, 0, 1); }

TEST(SkyCycle, TheShadowLightStandsHighAtEveryHourSoAShadowFallsNearTheFeet) {
    for (const HourInUse& h : kHoursInUse) {
        SkyLook look = skyAt(h.hour);
        EXPECT_GE(look.sunEuler.x, h.minShadowElevation) << "hour " << h.hour;
        // A body 2 m up: where its shadow meets the ground, from the point under it. The
        // camera first looks along +Z, so a shadow off along X is one seen beside the body.
        Vec3 d = lightDirection(look.sunEuler);
        ASSERT_LT(d.y, -0.5f) << "hour " << h.hour;
        Vec3 offset = d * (2.f / -d.y);
        EXPECT_LT(std::fabs(offset.x), 0.5f) << "hour " << h.hour << ": the shadow falls to one side";
        EXPECT_LT(glm::length(Vec2(offset.x, offset.z)), 1.7f) << "hour " << h.hour;
    }
    // The sun drawn in the sky follows the hour: low at dawn and dusk, high at noon.
    EXPECT_LT(skyAt(7).drawnSunEuler.x, 15.f);
    EXPECT_LT(skyAt(19).drawnSunEuler.x, 15.f);
    EXPECT_GT(skyAt(12).drawnSunEuler.x, 45.f);
}

TEST(SkyCycle, DawnDuskAndNightKeepAGreySurfaceReadable) {
    // The light on a level's top face: the ambient and the shadow light from above.
    auto topLight = [](float hour) {
        SkyLook s = skyAt(hour);
        float k = s.sunIntensity * std::sin(s.sunEuler.x * math::kDeg2Rad);
        return Color{s.ambient.r + s.sunColor.r * k, s.ambient.g + s.sunColor.g * k, s.ambient.b + s.sunColor.b * k};
    };
    auto luma = [](const Color& c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; };
    float noon = luma(topLight(12));
    for (float hour : {7.f, 18.f, 19.f}) {
        EXPECT_GE(luma(topLight(hour)), noon * 2.f / 3.f) << "hour " << hour << ": the light darkens, not just tints";
    }
    for (float hour : {22.f, 23.f}) EXPECT_GE(0.5f * luma(topLight(hour)), 0.25f) << "hour " << hour;
}

class SkyPixelTest : public RenderFixture {
protected:
    SkyPixelTest() : RenderFixture(RenderTarget::offscreen(320, 240)) {}
};

// The spread of luminance along one row of pixels.
float rowSpread(const ScreenPixels& p, int y) {
    float lo = 1e9f, hi = -1e9f;
    for (int x = 0; x < 320; ++x) {
        Color c = p.at(x, y);
        float l = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
        lo = std::min(lo, l);
        hi = std::max(hi, l);
    }
    return hi - lo;
}

TEST_F(SkyPixelTest, CloudsByDayStarsAtNightAndAHorizonThatIsNeverAGreyBand) {
    // Level with the horizon, facing away from the sun: the horizon is the middle row.
    Camera& cam = addCamera({0, 1, 0});
    cam.clearFlags = CameraClear::Skybox;
    GameObject& o = engine.activeScene().createObject("Sky");
    SkySystem& sky = o.addComponent<SkySystem>();
    sky.makeSunTheScenesSun();
    for (const HourInUse& h : kHoursInUse) {
        sky.setHour(h.hour);
        ScreenPixels p = frame();
        // Above the horizon the sky varies along a row: clouds, or stars at night.
        float most = 0;
        for (int y = 10; y < 110; y += 4) most = std::max(most, rowSpread(p, y));
        EXPECT_GT(most, 0.08f) << "hour " << h.hour << ": a flat sky";
        // The horizon has the hour's colour, not grey, and below it the sky goes on in
        // that colour (the fog's) instead of ending in a band.
        Color horizon = mean(p, 0, 118, 320, 121);
        float chroma = std::max({horizon.r, horizon.g, horizon.b}) - std::min({horizon.r, horizon.g, horizon.b});
        EXPECT_GT(chroma, 0.12f) << "hour " << h.hour << ": a grey horizon";
        Color below = mean(p, 0, 150, 320, 160);
        EXPECT_LT(std::fabs(below.r - horizon.r) + std::fabs(below.g - horizon.g) + std::fabs(below.b - horizon.b), 0.15f)
            << "hour " << h.hour << ": a band below the horizon";
    }
}

TEST_F(SkyPixelTest, TheSkyAtTheTopOfThePictureChangesWithTheHour) {
    Camera& cam = addCamera({0, 1, 0}, {-20, 0, 0});
    cam.clearFlags = CameraClear::Skybox;
    GameObject& o = engine.activeScene().createObject("Sky");
    SkySystem& sky = o.addComponent<SkySystem>();
    sky.setHour(12);
    sky.makeSunTheScenesSun();
    Color noon = mean(frame(), 0, 0, 320, 20);
    sky.setHour(0);
    Color midnight = mean(frame(), 0, 0, 320, 20);
    sky.setHour(18.5f);
    Color dusk = mean(frame(), 0, 220, 320, 240);
    EXPECT_GT(noon.b, noon.r);
    EXPECT_GT(brightness(noon), brightness(midnight) + 0.5f);
    EXPECT_GT(dusk.r, dusk.b) << "a red horizon at dusk";
    EXPECT_EQ(render->sun(), sky.sun());
}

TEST_F(SkyPixelTest, ASceneSunLightsTheObjectsItFaces) {
    addCamera({0, 0, -3});
    GameObject& o = engine.activeScene().createObject("Sky");
    SkySystem& sky = o.addComponent<SkySystem>();
    addShape("Quad", {0, 0, 0}, {1, 1, 1}, Vec3(4));
    sky.setHour(12);
    float noon = luminance(mean(frame(), 120, 80, 200, 160));
    sky.setHour(0);
    float night = luminance(mean(frame(), 120, 80, 200, 160));
    EXPECT_GT(noon, night + 0.2f);
}

}  // namespace
