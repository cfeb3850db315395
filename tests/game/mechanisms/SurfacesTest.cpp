/*
 * Checks the lava, water and sky controllers by what they leave on other components: a light's
 * position, a material's colour or texture offset, a mesh's vertices, an effect's enabled flag.
 * The subjects are built in code inside the mechanism level, linked up and then stepped. TintProbe
 * and Water hold such a setup, with the world declared first because their other members refer to
 * objects in it. The ocean tests build a chain of named objects, since the controller looks for
 * its end camera by itself.
 */
#include "MechanismWorld.h"

#include "game/mechanisms/LavaController.h"
#include "game/mechanisms/LavaEffectController.h"
#include "game/mechanisms/OceanController.h"
#include "game/mechanisms/WaterController.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Light.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkySystem.h"

namespace {

TEST(LavaController, TheLightFollowsThePlayerAcrossAtTheLavasHeight) {
    MechanismWorld w;
    GameObject& lava = w.empty("Lava", {3, -1.5f, 2});
    GameObject& light = w.empty("Lava Light");
    light.addComponent<Light>();
    GameObject& heat = w.empty("Heat");
    auto& controller = lava.addComponent<LavaController>();
    // The links are set after addComponent, in time for the first frame, when the controller
    // starts to use them.
    controller.LavaLight = &light;
    controller.LavaCamera = &heat;
    w.play.frames(2);
    EXPECT_FLOAT_EQ(controller.currentPosY, -1.5f);
    EXPECT_EQ(controller.player.get(), &w.object("Player"));
    // The heat object is moved under the main camera at a fixed local position, so it goes
    // wherever the view goes.
    EXPECT_EQ(heat.transform().parentObject(), &w.object("FreeLookCameraRig/Pivot/Main Camera"));
    EXPECT_EQ(heat.transform().localPosition(), LavaController::kCameraEffectPosition);

    w.play.seconds(0.5f);  // lands first
    // The jump and the sideways run overlap, so the light has to follow in x while ignoring the
    // change in y.
    w.play.script("0.0 key down Space\n0.1 key up Space\n0.0 key down D\n0.8 key up D\n");
    float highest = 0;
    for (int i = 0; i < 50; ++i) {
        w.play.frames(1);
        Vec3 p = w.object("Player").transform().position();
        Vec3 l = light.transform().position();
        highest = std::max(highest, p.y);
        ASSERT_FLOAT_EQ(l.y, -1.5f);
        // The light is placed in the physics step, before the step moves the
        // player.
        ASSERT_NEAR(l.x, p.x, 0.25f);
        ASSERT_NEAR(l.z, p.z, 0.25f);
    }
    // Without a real jump, the constant height of the light would prove nothing.
    EXPECT_GT(highest, 0.8f) << "the player jumped";
}

struct TintProbe {
    MechanismWorld w;
    GameObject& probe;
    MeshRenderer& renderer;
    TintProbe() : probe(w.empty("Probe", {-12, 5, -4})), renderer(probe.addComponent<MeshRenderer>()) {
        probe.addComponent<MeshFilter>();
        auto& box = probe.addComponent<BoxCollider>();
        box.isTrigger = true;
        box.size = Vec3(2);
        probe.addComponent<LavaEffectController>().Renderer = &renderer;
        // A start colour of its own: the test with other tags expects exactly these four numbers
        // back.
        renderer.material().setColor("_TintColor", {0.2f, 0.3f, 0.4f, 0.9f});
    }
    Color tint() { return renderer.sharedMaterial().getColor("_TintColor"); }
};

TEST(LavaEffectController, LavaInsideTheVolumeTogglesTheTintsAlpha) {
    TintProbe t;
    // The blob waits 4 m above the probe, whose box reaches only 1 m up, so the first frames pass
    // without contact and the later move counts as an entry.
    GameObject& blob = t.w.ball({-12, 9, -4}, 1, false, "Lava");
    t.w.play.frames(2);
    blob.transform().setPosition({-12, 5, -4});
    t.w.play.frames(2);
    EXPECT_EQ(t.tint(), LavaEffectController::kInside);
    EXPECT_TRUE(t.w.play.logged("Toco"));
    blob.transform().setPosition({-12, 9, -4});
    t.w.play.frames(2);
    EXPECT_EQ(t.tint(), LavaEffectController::kOutside);
    // A second entry shows that the tint switches back and forth, not just once each way.
    blob.transform().setPosition({-12, 5, -4});
    t.w.play.frames(2);
    EXPECT_EQ(t.tint(), LavaEffectController::kInside);
}

TEST(LavaEffectController, OtherTagsChangeNothing) {
    TintProbe t;
    GameObject& ball = t.w.ball({-12, 9, -4}, 1, false);
    t.w.play.frames(2);
    // The same way in and out as the lava blob takes, so the tag is what makes the difference.
    ball.transform().setPosition({-12, 5, -4});
    t.w.play.frames(2);
    ball.transform().setPosition({-12, 9, -4});
    t.w.play.frames(2);
    EXPECT_EQ(t.tint(), (Color{0.2f, 0.3f, 0.4f, 0.9f}));
    EXPECT_FALSE(t.w.play.logged("Toco"));
}

// A water surface (the 11 x 11 grid) in front of the test camera, or behind it.
struct Water {
    MechanismWorld w;
    GameObject& surface;
    WaterController& water;
    explicit Water(bool seen, float speed, bool uv, bool vertex)
        : surface(w.empty("Water", seen ? Vec3(0, 0.2f, 6) : Vec3(0, 0.2f, -60))), water(surface.addComponent<WaterController>()) {
        // Scales of 2 in x and 3 in z return as the factors 2/11 and 3/11 in the expected uv, so
        // swapped axes would be noticed.
        surface.transform().setLocalScale({2, 1, 3});
        surface.addComponent<MeshFilter>().setMesh(w.play.engine().services().get<AssetDatabase>().load<Mesh>("builtin/Plane"));
        surface.addComponent<MeshRenderer>();
        water.speed = speed;
        water.uvAnim = uv;
        water.vertexAnim = vertex;
    }
    const Mesh& mesh() { return *surface.getComponent<MeshFilter>()->sharedMesh(); }
    const Material& material() { return surface.getComponent<MeshRenderer>()->sharedMaterial(); }
};

TEST(WaterController, OnlyTheTextureScrollsWhenTheWavesAreOff) {
    Water s(true, 1, false, false);
    s.w.play.frames(2);
    // Copies, not references: a reference into the live mesh could end up being compared with
    // itself.
    std::vector<Vec3> vertices = s.mesh().vertices();
    std::vector<Vec2> uv = s.mesh().uv();
    float before = s.water.offset;
    s.w.play.seconds(1.0f);
    // One second at speed 1 adds 1. The starting value is subtracted because the first two frames
    // have already scrolled.
    EXPECT_NEAR(s.water.offset - before, 1.0f, 1e-3);
    // Only the second texture coordinate scrolls.
    EXPECT_EQ(s.material().mainTextureOffset(), Vec2(0, s.water.offset));
    EXPECT_EQ(s.mesh().vertices(), vertices);
    EXPECT_EQ(s.mesh().uv(), uv);
}

TEST(WaterController, WavesAndWobbleFollowGameTime) {
    Water s(true, 0, true, true);
    s.w.play.seconds(0.5f);
    // Taken from the engine and not assumed to be 0.5, since the waves are computed from the time
    // of the last frame run.
    const float t = static_cast<float>(s.w.play.engine().time().time());
    const Mesh& m = s.mesh();
    ASSERT_EQ(m.vertexCount(), 121u);
    // These samples spread over the 11 x 11 grid: index 7 is column 7 of row 0, 60 is column 5 of
    // row 5 (60 % 11 and 60 / 11), and 120 is the last corner. The vertex index also shifts the
    // phase, so neighbouring vertices move out of step.
    for (size_t i : {0u, 7u, 60u, 120u}) {
        float fi = static_cast<float>(i);
        EXPECT_NEAR(m.vertices()[i].y, std::sin(2 * t + fi) * 0.2f, 1e-4) << i;
        EXPECT_NEAR(m.uv()[i].x, (2.f / 11) * (0.08f * std::sin(t + 2 * fi) + static_cast<float>(i % 11)), 1e-4) << i;
        EXPECT_NEAR(m.uv()[i].y, (3.f / 11) * (0.08f * std::cos(t + 2 * fi) + static_cast<float>(i / 11)), 1e-4) << i;
    }
    EXPECT_EQ(s.material().textures().count("_MainTex"), 0u) << "with speed 0 the offset is never set";
}

TEST(WaterController, AnUnseenSurfaceDoesNoWork) {
    Water s(false, 1, true, true);
    s.w.play.frames(2);
    // The version stands in for the mesh's contents: if it is unchanged, the vertices and uv were
    // not written again.
    uint64_t version = s.mesh().version();
    s.w.play.seconds(1.0f);
    EXPECT_FLOAT_EQ(s.water.offset, 0);
    EXPECT_EQ(s.mesh().version(), version);
    // Brought into view it resumes, the scroll from where it stood.
    s.surface.transform().setPosition({0, 0.2f, 6});
    s.w.play.seconds(0.5f);
    // Half a second in view gives 0.5, not 1.5: the second spent out of sight is not caught up.
    EXPECT_NEAR(s.water.offset, 0.5f, 0.05f);
    EXPECT_NE(s.mesh().version(), version);
}

TEST(OceanController, SwitchesTheSkyEffectOffOnTheMainCameraAndOnTheEndCameraWhenAsked) {
    MechanismWorld w;
    GameObject& mainCam = w.object("FreeLookCameraRig/Pivot/Main Camera");
    auto& mainFx = mainCam.addComponent<SkyPostEffect>();
    Scene& scene = w.play.engine().activeScene();
    Transform* at = nullptr;
    // Each pass makes the last object the parent of the next, which builds Game/Player
    // Assets/Complete/Places/Camera and leaves `at` on the deepest one.
    for (const char* name : {"Game", "Player Assets", "Complete", "Places", "Camera"}) at = &scene.createObject(name, at).transform();
    at->gameObject().addComponent<Camera>();
    auto& endFx = at->gameObject().addComponent<SkyPostEffect>();

    GameObject& ocean = w.empty("Ocean");
    auto& controller = ocean.addComponent<OceanController>();
    // No frame has run since addComponent, so the switch happens during the call itself.
    EXPECT_FALSE(mainFx.enabled()) << "switched off when it wakes";
    EXPECT_EQ(controller.Camera.get(), mainCam.getComponent<Camera>());
    w.play.frames(1);
    EXPECT_EQ(controller.CameraFinal.get(), at->gameObject().getComponent<Camera>());
    // Finding the end camera leaves its effect on; only the request below turns it off.
    EXPECT_TRUE(endFx.enabled());
    controller.CameraCompleteDisableSky();
    EXPECT_FALSE(endFx.enabled());
}

// A level shows its end camera only when it is finished: the controller finds it
// hidden, and switches its effect off when the level's completion asks.
TEST(OceanController, FindsTheEndCameraWhileTheCompletionSceneryIsStillHidden) {
    MechanismWorld w;
    w.object("FreeLookCameraRig/Pivot/Main Camera").addComponent<SkyPostEffect>();
    Scene& scene = w.play.engine().activeScene();
    Transform* at = nullptr;
    for (const char* name : {"Game", "Player Assets", "Complete", "Places", "Camera"}) at = &scene.createObject(name, at).transform();
    at->gameObject().addComponent<Camera>();
    auto& endFx = at->gameObject().addComponent<SkyPostEffect>();
    GameObject& complete = *scene.find("Game/Player Assets/Complete");
    // Hiding this ancestor makes the camera below it inactive in the hierarchy, so the lookup has
    // to reach inactive objects.
    complete.setActive(false);

    auto& controller = w.empty("Ocean").addComponent<OceanController>();
    w.play.frames(1);
    ASSERT_EQ(controller.CameraFinal.get(), at->gameObject().getComponent<Camera>());
    complete.setActive(true);
    controller.CameraCompleteDisableSky();
    EXPECT_FALSE(endFx.enabled());
}

TEST(OceanController, WithoutAnEndCameraTheRequestDoesNothing) {
    MechanismWorld w;
    w.object("FreeLookCameraRig/Pivot/Main Camera").addComponent<SkyPostEffect>();
    auto& controller = w.empty("Ocean").addComponent<OceanController>();
    w.play.frames(1);
    EXPECT_FALSE(controller.CameraFinal);
    // Counted after the first frame, so that only errors from the request itself would make a
    // difference.
    size_t errors = w.play.errorCount();
    controller.CameraCompleteDisableSky();
    EXPECT_EQ(w.play.errorCount(), errors);
}

}  // namespace
