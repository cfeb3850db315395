// A renderer started without a target draws into an offscreen picture for a while (a
// headless run taking a picture) and back: the scene already loaded is drawn in full on
// the first frame with a target, and nothing is drawn once it is gone.
#include "RenderFixture.h"

namespace {

class TargetSwitch : public RenderFixture {
protected:
    TargetSwitch() : RenderFixture(RenderTarget::none()) {}
};

TEST_F(TargetSwitch, AHeadlessRendererDrawsIntoAPictureForAWhileAndStopsAgain) {
    addCamera(Vec3(0, 0, -5));
    addShape("Cube", Vec3(0), Color(1, 0, 0, 1)).material().kind = MaterialKind::Unlit;
    engine.runFrame(1 / 60.f);
    EXPECT_FALSE(render->hasGpu());
    EXPECT_TRUE(render->readScreen().rgba.empty());
    {
        Engine probe(Engine::Options{.headless = true, .seed = 1, .echoLog = false});
        if (!installRender(probe, RenderTarget::offscreen(8, 8)).hasGpu()) GTEST_SKIP() << "no offscreen OpenGL ES 3 on this machine";
    }
    ASSERT_TRUE(switchRenderTarget(engine, RenderTarget::offscreen(96, 64)));
    EXPECT_EQ(render->screenWidth(), 96);
    engine.runFrame(1 / 60.f);
    ScreenPixels p = render->readScreen();
    ASSERT_EQ(p.width, 96);
    ASSERT_EQ(p.height, 64);
    Color centre = p.at(48, 32);
    EXPECT_GT(centre.r, 0.3f) << "the cube made before the switch is drawn on the first frame after it";
    EXPECT_LT(centre.g, 0.2f);
    EXPECT_TRUE(switchRenderTarget(engine, RenderTarget::none()));
    EXPECT_FALSE(render->hasGpu());
    engine.runFrame(1 / 60.f);
    EXPECT_TRUE(render->readScreen().rgba.empty());
    // And again: a second picture gets a fresh context.
    ASSERT_TRUE(switchRenderTarget(engine, RenderTarget::offscreen(96, 64)));
    engine.runFrame(1 / 60.f);
    EXPECT_GT(render->readScreen().at(48, 32).r, 0.3f);
}

}  // namespace
