// The reference scene: a few hundred shapes under a morning sky with a soft-shadowed sun,
// loaded from its file like any scene.
#include "platform/assets/AssetModule.h"
#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/render/RenderModule.h"
#include "platform/render/RenderService.h"

#include <gtest/gtest.h>

namespace {

TEST(ReferenceScene, LoadsAndDrawsALitShadowedSceneUnderAMorningSky) {
    Engine engine(Engine::Options{.headless = true, .seed = 1, .echoLog = false});
    registerRenderComponents(installAssets(engine, BR_ASSET_DIR));
    RenderService& render = installRender(engine, RenderTarget::offscreen(320, 180));
    if (!render.hasGpu()) GTEST_SKIP() << "no offscreen OpenGL ES 3 on this machine";
    ASSERT_TRUE(engine.scenes().loadSceneNow("RenderTest"));
    engine.runFrame(1 / 60.f);
    engine.runFrame(1 / 60.f);
    ScreenPixels p = render.readScreen();
    Color sky = p.at(160, 5), ground = p.at(160, 170);
    EXPECT_GT(sky.b, sky.r) << "a blue morning sky";
    EXPECT_GT(ground.g, ground.b) << "green ground";
    EXPECT_GT(render.stats().visibleRenderers, 150);
    EXPECT_GT(render.stats().shadowCasters, 100);
}

}  // namespace
