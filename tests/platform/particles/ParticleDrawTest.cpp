// An emitter on the GPU: its particles show where they are, in one draw call, behind what
// is in front of them and over what is behind them.
#include "platform/particles/ParticleEmitter.h"
#include "platform/particles/ParticlesModule.h"
#include "platform/render/RenderFixture.h"

namespace {

class ParticleDrawTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        if (IsSkipped()) return;
        registerParticleComponents(*engine.services().find<ComponentRegistry>());
        addCamera(Vec3(0, 0, -5));
    }
    // A burst of big, slow, white particles at `at`.
    ParticleEmitter& emitter(Vec3 at) {
        GameObject& o = engine.activeScene().createObject("Emitter");
        o.transform().setPosition(at);
        auto& e = o.addComponent<ParticleEmitter>();
        e.rate = 0;
        e.burst = 40;
        e.life = 10;
        e.speed = 0;
        e.shape = EmitterShape::Sphere;
        e.radius = 0.3f;
        e.sizeStart = e.sizeEnd = 0.6f;
        e.colorStart = e.colorEnd = Color::white();
        return e;
    }
};

TEST_F(ParticleDrawTest, AnEmitterDrawsItsParticlesInOneCall) {
    emitter(Vec3(0, 0, 0));
    frame();
    ScreenPixels p = frame();
    EXPECT_GT(luminance(mean(p, 70, 50, 90, 70)), 0.8f);  // the middle of the screen
    EXPECT_LT(luminance(mean(p, 0, 0, 20, 20)), 0.05f);   // a corner stays black
    EXPECT_EQ(render->stats().spriteRuns, 1);
    EXPECT_EQ(render->stats().spriteQuads, 40);
    EXPECT_EQ(render->stats().drawCalls, 1);
}

TEST_F(ParticleDrawTest, ParticlesAreHiddenBehindSurfacesAndBlendOverThem) {
    addSun(Vec3(50, 30, 0));
    // A red wall between the camera and the left emitter; a blue wall behind the right one.
    addShape("Cube", Vec3(-1.2f, 0, -2), Color{1, 0, 0, 1}, Vec3(1.5f, 1.5f, 0.1f));
    addShape("Cube", Vec3(1.2f, 0, 2), Color{0, 0, 1, 1}, Vec3(3, 3, 0.1f));
    ParticleEmitter& hidden = emitter(Vec3(-1.2f, 0, 0));
    ParticleEmitter& shown = emitter(Vec3(1.2f, 0, 0));
    for (ParticleEmitter* e : {&hidden, &shown}) {
        e->burst = 1;  // one half-covering quad each
        e->radius = 0;
        e->colorStart = e->colorEnd = Color{0, 1, 0, 0.5f};
    }
    frame();
    ScreenPixels p = frame();
    Color left = mean(p, 50, 55, 60, 65), right = mean(p, 100, 55, 110, 65);
    EXPECT_GT(left.r, 0.3f);
    EXPECT_LT(left.g, 0.1f);           // behind the red wall: not seen
    EXPECT_NEAR(right.g, 0.5f, 0.1f);  // half green over the blue wall
    EXPECT_GT(right.b, 0.2f);
}

}  // namespace
