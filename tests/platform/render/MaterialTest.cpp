// Materials: per-renderer instances, tint colours, material files, blending and point lights.
#include "RenderFixture.h"
#include "support/ParamName.h"

#include "platform/assets/AssetDatabase.h"
#include "platform/render/RenderAssets.h"

namespace {

// Covers how a renderer gets its own material, how colour and tint combine, how material JSON is
// read or refused, and how blending and point lights come out on screen. The tests on
// NullRenderFixture and the plain Material test look at values only. Those in BlendPixelTest draw
// a frame and average a small block of pixels, so they allow a tolerance.
class MaterialTest : public NullRenderFixture {};

TEST_F(MaterialTest, ChangingOneRenderersColourLeavesTheOthersAlone) {
    auto shared = engine.services().get<AssetDatabase>().load<Material>("builtin/Lit");
    MeshRenderer& a = addShape("Cube", {0, 0, 0}, {1, 1, 1});
    MeshRenderer& b = addShape("Cube", {2, 0, 0}, {1, 1, 1});
    a.setSharedMaterial(shared);
    b.setSharedMaterial(shared);
    // Asking for material() gives this renderer its own copy to change; from then on its
    // sharedMaterial() returns that copy. Writing to the shared one instead would turn both cubes
    // green.
    a.material().setColor("_Color", {0, 1, 0, 1});
    EXPECT_EQ(a.sharedMaterial().color(), Color(0, 1, 0, 1));
    EXPECT_EQ(b.sharedMaterial().color(), Color::white());
    EXPECT_EQ(shared->color(), Color::white());
}

TEST(Material, TintColourScalesColourAndAlphaByTwiceItsValue) {
    Material m;
    m.setColor("_Color", {1, 0.5f, 1, 1});
    // A tint of one half is neutral, since 0.5 * 0.5 * 2 gives back 0.5. Alpha follows the same
    // rule, so a tint alpha of 0 makes the result fully transparent.
    m.setColor("_TintColor", {0.5f, 0.5f, 0.5f, 0.5f});
    EXPECT_EQ(m.drawColor(), Color(1, 0.5f, 1, 1));
    m.setColor("_TintColor", {0.5f, 0.5f, 0.5f, 0});
    EXPECT_EQ(m.drawColor().a, 0);
}

struct BadMaterial {
    const char* json;
    // A part of the expected error text, not the whole of it; the test's name is made from it too,
    // so it must differ between cases.
    const char* message;
};

class MaterialFileTest : public NullRenderFixture, public ::testing::WithParamInterface<BadMaterial> {};

TEST_P(MaterialFileTest, ABadMaterialFileIsRefusedWithItsFaultNamed) {
    auto& db = engine.services().get<AssetDatabase>();
    try {
        materialFromJson(db, Json::parse(GetParam().json), "materials/Bad.material.json");
        // Reached only if the file was accepted. An exception of another type is not caught below
        // and fails the test as well.
        FAIL() << "accepted " << GetParam().json;
    } catch (const AssetError& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos) << e.what();
        // The error must also name the file, so that whoever wrote it can find it.
        EXPECT_NE(std::string(e.what()).find("materials/Bad.material.json"), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, MaterialFileTest,
                         ::testing::Values(BadMaterial{R"({"kind": "Shiny"})", "\"kind\" must be one of"},
                                           BadMaterial{R"({"_Color": [1, 2]})", "colour \"_Color\" must be 3 or 4 numbers"},
                                           BadMaterial{R"({"colour": 1})", "unknown key \"colour\""},
                                           BadMaterial{R"({"_MainTex": "textures/none.png"})", "textures/none.png"}),
                         [](const ::testing::TestParamInfo<BadMaterial>& i) { return paramName(i.param.message); });

TEST_F(MaterialTest, AMaterialFileSetsKindBlendAndProperties) {
    auto& db = engine.services().get<AssetDatabase>();
    // _Glow is accepted and stored as a number although nothing declares it here, whereas the bad
    // file's key "colour", without the underscore, is refused.
    auto m =
        materialFromJson(db, Json::parse(R"({"kind": "Unlit", "blend": "Additive", "_TintColor": [1, 0, 0, 0.5], "_Glow": 2})"), "inline");
    EXPECT_EQ(m->kind, MaterialKind::Unlit);
    EXPECT_EQ(m->blend, BlendMode::Additive);
    EXPECT_EQ(m->getColor("_TintColor"), Color(1, 0, 0, 0.5f));
    EXPECT_EQ(m->getFloat("_Glow"), 2);
}

class BlendPixelTest : public RenderFixture {};

TEST_F(BlendPixelTest, AlphaBlendedSurfacesMixWithWhatIsBehind) {
    addCamera({0, 0, -3});
    MeshRenderer& back = addShape("Quad", {0, 0, 1}, {0, 0, 1}, Vec3(6));
    back.material().kind = MaterialKind::Unlit;
    MeshRenderer& front = addShape("Quad", {0, 0, 0}, {1, 0, 0, 0.5f}, Vec3(6));
    // Both quads are unlit so that light cannot shift the sums: half red over full blue gives 0.5
    // of each.
    front.material().kind = MaterialKind::Unlit;
    front.material().blend = BlendMode::Alpha;
    Color c = mean(frame(), 70, 50, 90, 70);
    EXPECT_NEAR(c.r, 0.5f, 0.05f);
    EXPECT_NEAR(c.b, 0.5f, 0.05f);
}

TEST_F(BlendPixelTest, APointLightLightsOnlyWithinItsRange) {
    addCamera({0, 5, 0}, {90, 0, 0});
    addShape("Plane", {0, 0, 0}, {1, 1, 1});
    // Without ambient light, floor beyond the lamp's reach stays black, which the last check
    // relies on.
    render->environment().ambientLight = Color::black();
    GameObject& o = engine.activeScene().createObject("Lava Light");
    o.transform().setPosition({-2, 0.5f, 0});
    Light& l = o.addComponent<Light>();
    l.type = LightType::Point;
    l.color = {1, 0.5f, 0};
    // From 0.5 m up, a range of 2 covers the floor to about 1.94 m around x = -2, so it ends just
    // short of the middle. The far sample at x = +2 is some 4 m away.
    l.range = 2;
    ScreenPixels p = frame();
    Color nearLight = mean(p, 40, 55, 50, 65);  // about x = -2
    Color farAway = mean(p, 120, 55, 130, 65);  // about x = +2
    EXPECT_GT(nearLight.r, 0.3f);
    EXPECT_GT(nearLight.r, nearLight.b + 0.2f);
    EXPECT_LT(luminance(farAway), 0.02f);
}

}  // namespace
