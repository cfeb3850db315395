// The sky's post-processing effect on a camera, and meshes rewritten every
// frame.
#include "RenderFixture.h"

#include "platform/render/SkySystem.h"

namespace {

class PostEffectTest : public RenderFixture {
protected:
    // An unlit quad filling the middle of the view, in front of a black
    // background.
    void SetUp() override {
        RenderFixture::SetUp();
        // A skip in the base SetUp only returns from that function. Without this check the scene
        // would still be built on a machine that can't draw it.
        if (IsSkipped()) return;
        // The tests draw on Mesa's rasteriser, whose presets leave the effect out: look at
        // what a GPU preset draws.
        render->quality().setRenderer(RendererClass::Gpu);
        camera = &addCamera({0, 0, -1});
        quad = &addShape("Quad", {0, 0, 0}, {0.8f, 0.2f, 0.2f}, Vec3(0.6f));
        quad->material().kind = MaterialKind::Unlit;
    }
    // Starts from neutral values so that a test changes just the setting it looks at. Each call
    // adds another component, so call it once per test and keep the reference.
    SkyPostEffect& effect() {
        auto& fx = camera->gameObject().addComponent<SkyPostEffect>();
        fx.exposure = 1;
        fx.saturation = 1;
        fx.bloom = 0;
        fx.haze = 0;
        return fx;
    }
    // Each call runs a whole frame, so render->stats() read afterwards describes the frame just
    // measured.
    Color middle() { return mean(frame(), 75, 55, 85, 65); }
    Camera* camera = nullptr;
    MeshRenderer* quad = nullptr;
};

TEST_F(PostEffectTest, NeutralSettingsLeaveThePicture) {
    Color plain = middle();
    effect();
    Color graded = middle();
    EXPECT_NEAR(graded.r, plain.r, 0.02f);
    EXPECT_NEAR(graded.g, plain.g, 0.02f);
    // Shows that the effect did run; otherwise the picture would also be unchanged if it had been
    // left out.
    EXPECT_EQ(render->stats().postEffects, 1);
}

TEST_F(PostEffectTest, SaturationAndExposureGradeTheView) {
    SkyPostEffect& fx = effect();
    fx.saturation = 0;
    Color grey = middle();
    EXPECT_NEAR(grey.r, grey.g, 0.02f);
    EXPECT_NEAR(grey.g, grey.b, 0.02f);
    fx.saturation = 1;
    // Exposure multiplies the quad's (0.8, 0.2, 0.2): 0.8 × 1.2 = 0.96 and 0.2 × 1.2 = 0.24.
    // Saturation goes back to 1 first so that the channels stay apart.
    fx.exposure = 1.2f;
    Color brighter = middle();
    EXPECT_NEAR(brighter.r, 0.96f, 0.03f);
    EXPECT_NEAR(brighter.g, 0.24f, 0.03f);
}

TEST_F(PostEffectTest, HazeLiftsTheDarkTowardsTheSkysHorizon) {
    render->environment().skyHorizon = {0.2f, 0.4f, 1.0f, 1};
    SkyPostEffect& fx = effect();
    // The corner is black, so half haze leaves half the horizon colour there: blue 1.0 × 0.5 = 0.5
    // and red 0.2 × 0.5 = 0.1.
    fx.haze = 0.5f;
    Color background = mean(frame(), 2, 2, 12, 12);
    EXPECT_NEAR(background.b, 0.5f, 0.03f);
    EXPECT_NEAR(background.r, 0.1f, 0.03f);
}

TEST_F(PostEffectTest, BloomGlowsAroundBrightParts) {
    quad->material().setColor({1, 1, 1, 1});
    auto beside = [&] { return mean(frame(), 114, 55, 118, 65).r; };  // just right of the quad's edge
    // Measured before the effect is added. The background is black, so any red that appears here
    // later has spread from the white quad.
    float dark = beside();
    SkyPostEffect& fx = effect();
    fx.bloom = 1;
    float glowing = beside();
    EXPECT_LT(dark, 0.02f);
    EXPECT_GT(glowing, dark + 0.05f);
}

TEST_F(PostEffectTest, PresetsWithoutPostProcessingDrawThePlainPicture) {
    Color plain = middle();
    // Saturation 0 would turn the reddish quad grey, so an unchanged red proves that the effect
    // was left out.
    effect().saturation = 0;
    // The two ways to go without the effect: a software renderer even at level 2, and a GPU at
    // level 0.
    for (auto [renderer, level] : {std::pair{RendererClass::Software, 2}, std::pair{RendererClass::Gpu, 0}}) {
        render->quality().setRenderer(renderer);
        render->quality().setQualityLevel(level);
        Color after = middle();
        EXPECT_NEAR(after.r, plain.r, 0.02f) << "preset " << level;
        EXPECT_EQ(render->stats().postEffects, 0) << "preset " << level;
    }
}

TEST_F(PostEffectTest, SwitchedOffTheCameraDrawsThePlainPicture) {
    Color plain = middle();
    SkyPostEffect& fx = effect();
    fx.saturation = 0;
    // The component stays on the camera and keeps its grey setting; being disabled is all that
    // stops it.
    fx.setEnabled(false);
    Color after = middle();
    EXPECT_NEAR(after.r, plain.r, 0.02f);
    EXPECT_EQ(render->stats().postEffects, 0);
}

TEST_F(PostEffectTest, OnlyTheCameraWithTheEffectIsGraded) {
    // Left half graded grey, right half by a second camera without the effect.
    camera->rect = {0, 0, 0.5f, 1};
    SkyPostEffect& fx = effect();
    fx.saturation = 0;
    Camera& other = addCamera({0, 0, -1});
    other.rect = {0.5f, 0, 0.5f, 1};
    // The higher depth draws this camera after the graded one, each into its own half.
    other.depth = 1;
    ScreenPixels p = frame();
    // Each half is 80 pixels wide, so the quad's centre falls at columns 40 and 120.
    Color left = mean(p, 38, 55, 42, 65), right = mean(p, 118, 55, 122, 65);
    EXPECT_NEAR(left.r, left.g, 0.02f);
    EXPECT_GT(right.r, right.g + 0.4f);
}

TEST_F(PostEffectTest, AMeshRewrittenEveryFrameOnlyRewritesItsVertexBuffer) {
    Mesh* mesh = quad->filter()->mesh();
    // The first frame sends the mesh whole, which keeps that upload out of the counts in the loop.
    frame();
    std::vector<Vec3> v = mesh->vertices();
    for (int i = 0; i < 3; ++i) {
        for (Vec3& p : v) p.y *= 0.9f;
        mesh->setVertices(v);
        frame();
        // The counts are per frame: every pass expects 1 again, not a running total.
        EXPECT_EQ(render->stats().meshRewrites, 1);
        EXPECT_EQ(render->stats().meshUploads, 0);
    }
    // Keeps only the first triangle. A change of indices can't be handled by rewriting vertices
    // alone.
    mesh->setTriangles(std::vector<uint32_t>(mesh->triangles().begin(), mesh->triangles().begin() + 3));
    frame();
    EXPECT_EQ(render->stats().meshUploads, 1) << "new triangles are sent whole";
}

}  // namespace
