// A headless engine with the asset registry and an offscreen renderer, and helpers to
// put a camera, a sun and coloured primitives into its scene.
#pragma once

#include "platform/assets/AssetModule.h"
#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshPrimitives.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderModule.h"
#include "platform/render/RenderService.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

// Tests fill the active scene through the add helpers, then call frame() and examine the pixels.
// GoogleTest builds a new fixture for each test, so no scene or setting carries over.
class RenderFixture : public ::testing::Test {
protected:
    explicit RenderFixture(RenderTarget target = RenderTarget::offscreen(160, 120)) : target_(target) {}

    void SetUp() override {
        registerRenderComponents(installAssets(engine, BR_ASSET_DIR));
        render = &installRender(engine, target_);
        // Only an offscreen target needs a GPU; with none() the test goes on. The skip merely
        // returns from this function, so a derived SetUp must check IsSkipped() before adding to
        // the scene.
        if (target_.kind == RenderTarget::Kind::Offscreen && !render->hasGpu()) GTEST_SKIP() << "no offscreen OpenGL ES 3 on this machine";
    }

    Camera& addCamera(Vec3 position, Vec3 euler = Vec3(0)) {
        GameObject& o = engine.activeScene().createObject("Main Camera");
        o.setTag("MainCamera");
        o.transform().setPosition(position);
        o.transform().setEulerAngles(euler);
        Camera& c = o.addComponent<Camera>();
        // Black behind everything lets a test tell a drawn surface from an empty place; sky tests
        // set clearFlags back to Skybox.
        c.clearFlags = CameraClear::SolidColor;
        c.backgroundColor = Color::black();
        return c;
    }
    // Sets no position: tests steer the sun by its angles alone. Shadows stay off unless asked
    // for.
    Light& addSun(Vec3 euler, LightShadows shadows = LightShadows::None) {
        GameObject& o = engine.activeScene().createObject("Sun");
        o.transform().setEulerAngles(euler);
        Light& l = o.addComponent<Light>();
        l.shadows = shadows;
        return l;
    }
    // The mesh name also names the object, and must be one builtinMesh knows. The returned
    // renderer gives access to the material and transform for later changes.
    MeshRenderer& addShape(const char* mesh, Vec3 position, Color color, Vec3 scale = Vec3(1)) {
        GameObject& o = engine.activeScene().createObject(mesh);
        o.transform().setPosition(position);
        o.transform().setLocalScale(scale);
        o.addComponent<MeshFilter>().setMesh(builtinMesh(mesh));
        MeshRenderer& r = o.addComponent<MeshRenderer>();
        r.material().setColor(color);
        return r;
    }
    // One frame, read back. With BR_TEST_SHOTS set to a folder, each frame is also saved
    // there under the test's name, to look at.
    ScreenPixels frame() {
        engine.runFrame(1 / 60.f);
        if (const char* dir = std::getenv("BR_TEST_SHOTS")) {
            const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
            std::string name = std::string(info->test_suite_name()) + "." + info->name();
            // Names of parametrised tests contain slashes, which would be taken for folders:
            // "Modes/ShadowModeTest" becomes "Modes_ShadowModeTest".
            for (char& ch : name)
                if (ch == '/') ch = '_';
            render->writeScreenshot(std::string(dir) + "/" + name + "." + std::to_string(shot_++) + ".png");
        }
        return render->readScreen();
    }
    // Mean colour of a block of pixels (rows from the top).
    static Color mean(const ScreenPixels& p, int x0, int y0, int x1, int y1) {
        // The end column and row are left out: (0, 0, 8, 8) averages 64 pixels. An empty block
        // returns zeros instead of dividing by 0.
        Color sum{0, 0, 0, 0};
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                Color c = p.at(x, y);
                sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b, sum.a + c.a};
                ++n;
            }
        return n ? Color{sum.r / n, sum.g / n, sum.b / n, sum.a / n} : sum;
    }
    // The weights add up to 1, so white gives 1 but pure blue only 0.11.
    static float luminance(const Color& c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; }

    Engine engine{Engine::Options{.headless = true, .seed = 1, .echoLog = false}};
    // Null until SetUp has run, so constructors must not use it.
    RenderService* render = nullptr;

private:
    RenderTarget target_;
    // Counts saved frames, so that a test's second picture does not overwrite its first.
    int shot_ = 0;
};

class NullRenderFixture : public RenderFixture {
protected:
    NullRenderFixture() : RenderFixture(RenderTarget::none()) {}
};
