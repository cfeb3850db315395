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

namespace {

// Emitters draw back to front; neighbours in that order with one texture and blending
// share a draw, and the picture is the one separate draws made.
TEST_F(ParticleDrawTest, NeighbouringEmittersOfOneKindShareADrawAndKeepTheirOrder) {
    // Five emitters one behind the other, overlapping on the screen, nearest last in the
    // scene: two additive ones at the back, then three alpha-blended ones, the middle of
    // which is red and nearer than the first green one.
    struct Case {
        float z;
        BlendMode blend;
        Color color;
    };
    const Case cases[] = {{4.0f, BlendMode::Additive, {0, 0, 0.5f, 1}},
                          {3.5f, BlendMode::Additive, {0, 0, 0.4f, 1}},
                          {1.0f, BlendMode::Alpha, {0, 1, 0, 0.6f}},
                          {0.5f, BlendMode::Alpha, {1, 0, 0, 0.6f}},
                          {0.0f, BlendMode::Alpha, {0, 1, 0, 0.6f}}};
    for (const Case& c : cases) {
        ParticleEmitter& e = emitter(Vec3(0, 0, c.z));
        e.burst = 1;
        e.radius = 0;
        e.blend = c.blend;
        e.colorStart = e.colorEnd = c.color;
    }
    frame();
    ScreenPixels p = frame();
    EXPECT_EQ(render->stats().spriteRuns, 2) << "the additive pair and the alpha-blended three";
    EXPECT_EQ(render->stats().spriteQuads, 5);
    // Blue 0.9 at the back; green, red, green blended over it in that order.
    Color expect{0, 0, 0.9f, 1};
    for (int i = 2; i < 5; ++i) {
        const Color& s = cases[i].color;
        expect = {expect.r * (1 - s.a) + s.r * s.a, expect.g * (1 - s.a) + s.g * s.a, expect.b * (1 - s.a) + s.b * s.a, 1};
    }
    Color mid = mean(p, 78, 58, 82, 62);
    EXPECT_NEAR(mid.r, expect.r, 0.04f);
    EXPECT_NEAR(mid.g, expect.g, 0.04f);
    EXPECT_NEAR(mid.b, expect.b, 0.04f);
}

}  // namespace
