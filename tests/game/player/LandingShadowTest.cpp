// The landing shadow: where its ray lands (past triggers, the body's own collider and the
// bodies physics moves), how its disc lies on the surface, and how it shrinks and fades
// with height.
#include "game/player/LandingShadow.h"
#include "PlayerWorld.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/MeshRenderer.h"

#include <gtest/gtest.h>

namespace {

class LandingShadowTest : public ::testing::Test {
protected:
    PlayerWorld world;

    // The floor is 1 thick and centred at y = -0.5, so its top lies at y = 0 and a body's y is its
    // height above the ground.
    LandingShadowTest() { world.floor("Ground", {0, -0.5f, 0}, {20, 1, 20}); }

    // A body standing `height` above the ground (its origin at its feet), with a capsule
    // of its own around its origin and a board under its feet (a child's collider, which
    // the ray meets from outside).
    LandingShadow& body(float height) {
        Scene& scene = world.scene();
        scene.beginConstruction();
        GameObject& g = scene.createObject("Body");
        g.transform().setPosition({0, height, 0});
        auto& capsule = g.addComponent<CapsuleCollider>();
        capsule.radius = 0.35f;
        capsule.height = 1.3f;
        // With height 1.3 and its centre 0.65 up, the capsule reaches from the feet at 0 to 1.3.
        capsule.center = {0, 0.65f, 0};
        GameObject& board = scene.createObject("Board", &g.transform());
        board.transform().setLocalPosition({0, 0.1f, 0});
        board.addComponent<BoxCollider>().size = {0.6f, 0.2f, 0.6f};
        auto& shadow = g.addComponent<LandingShadow>();
        shadow.material = {"test", std::make_shared<Material>()};
        scene.endConstruction();
        // One frame runs before returning, so the tests can read the disc and the measured height
        // at once.
        world.play.frames(1);
        return shadow;
    }
    GameObject& box(const char* name, Vec3 centre, Vec3 size) {
        GameObject& g = world.floor(name, centre, size);
        // Hands the new box's transform to the physics world now, so that a ray cast afterwards
        // meets it in its place.
        world.play.engine().services().get<PhysicsWorld>().syncTransforms();
        return g;
    }
};

TEST_F(LandingShadowTest, TheDiscLiesOnTheGroundStraightBelowAndAboveIt) {
    LandingShadow& shadow = body(2);
    ASSERT_NE(shadow.disc(), nullptr);
    ASSERT_TRUE(shadow.height());
    EXPECT_NEAR(*shadow.height(), 2, 1e-3f) << "the body's own colliders are not the ground";
    Transform& disc = shadow.disc()->transform();
    EXPECT_NEAR(disc.position().x, 0, 1e-4f);
    EXPECT_NEAR(disc.position().z, 0, 1e-4f);
    EXPECT_NEAR(disc.position().y, shadow.lift, 1e-4f) << "lifted off the ground, not on it";
    // The quad faces along its local -Z, so that axis, turned by the disc's rotation, must match
    // the surface normal; a dot product of 1 means the two are aligned.
    EXPECT_NEAR(glm::dot(disc.rotation() * Vec3(0, 0, -1), Vec3(0, 1, 0)), 1, 1e-4f) << "the quad's face looks up";
    EXPECT_EQ(shadow.disc()->transform().parent(), nullptr) << "a root object: the body's squash never bends it";
    auto* look = shadow.disc()->getComponent<MeshRenderer>();
    ASSERT_NE(look, nullptr);
    EXPECT_FALSE(look->castShadows);
}

TEST_F(LandingShadowTest, TheDiscFollowsTheBodyOverASlopeTurnedToItsNormal) {
    GameObject& slope = box("Slope", {4, 0, 0}, {3, 0.5f, 3});
    slope.transform().setEulerAngles({30, 0, 0});
    // The box was turned after box() had synced it, so physics has to be told again.
    world.play.engine().services().get<PhysicsWorld>().syncTransforms();
    LandingShadow& shadow = body(3);
    // The body is built over the flat ground and then moved above the slope, so the disc has to
    // follow it within the next frame.
    shadow.transform().setPosition({4, 3, 0});
    world.play.frames(1);
    Vec3 normal = slope.transform().up();
    // Guards the test itself: 30 degrees about x gives the normal a z part of 0.5 in size. On a
    // flat box the checks below would pass without showing any tilt.
    ASSERT_GT(std::fabs(normal.z), 0.4f);
    Transform& disc = shadow.disc()->transform();
    EXPECT_NEAR(glm::dot(disc.rotation() * Vec3(0, 0, -1), normal), 1, 1e-3f);
    EXPECT_NEAR(disc.position().x, 4, 1e-3f) << "straight below";
    EXPECT_NEAR(disc.position().z, shadow.lift * normal.z, 1e-3f) << "lifted along the normal";
    // The slope's top plane lies 0.25 from its centre along the normal. Straight above the centre
    // that is 0.25 / 0.866, about 0.289 up, and the lift adds its own vertical share.
    EXPECT_NEAR(disc.position().y, 0.25f / normal.y + shadow.lift * normal.y, 1e-3f) << "on the slope's top";
}

// What lies between the body (2 m up) and the ground, and the height the ray finds.
struct InTheWay {
    const char* what;
    // With all three false the obstacle is a plain collider without a Rigidbody.
    bool trigger, movingBody, kinematicBody;
    float height;
};

class LandingShadowRay : public LandingShadowTest, public ::testing::WithParamInterface<InTheWay> {};

TEST_P(LandingShadowRay, SkipsTriggersAndMovingBodiesButLandsOnPlatforms) {
    const InTheWay& c = GetParam();
    // The box is centred at 0.75 and 0.5 thick. For a body at 2 m, a measured height of 1 means
    // the ray stopped on the box and 2 means it went through to the ground.
    GameObject& thing = box(c.what, {0, 0.75f, 0}, {1, 0.5f, 1});  // its top 1 m above the ground
    thing.getComponent<BoxCollider>()->isTrigger = c.trigger;
    if (c.movingBody || c.kinematicBody) {
        auto& rb = thing.addComponent<Rigidbody>();
        // Without gravity the body stays where it was put during the frame that body() runs.
        rb.useGravity = false;
        rb.isKinematic = c.kinematicBody;
    }
    // Built after the obstacle is complete, so the first frame's ray already has it in the way.
    LandingShadow& shadow = body(2);
    ASSERT_TRUE(shadow.height()) << c.what;
    EXPECT_NEAR(*shadow.height(), c.height, 1e-3f) << c.what;
}

// The label doubles as the test's name, so it has to be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, LandingShadowRay,
                         ::testing::Values(InTheWay{"Trigger", true, false, false, 2}, InTheWay{"Character", false, true, false, 2},
                                           InTheWay{"Platform", false, false, true, 1}, InTheWay{"Block", false, false, false, 1}),
                         [](const auto& info) { return std::string(info.param.what); });

// The disc by the body's height over the ground, with the defaults: 0.45 m and 0.6 on the
// ground, linearly to half the size and nothing at 8 m.
struct ByHeight {
    float height, radius, alpha;
};

class LandingShadowHeight : public LandingShadowTest, public ::testing::WithParamInterface<ByHeight> {};

TEST_P(LandingShadowHeight, ShrinksAndFadesWithHeightAndIsGoneAtFadeHeight) {
    const ByHeight& c = GetParam();
    LandingShadow& shadow = body(c.height);
    // The table's numbers hold only for this default, so a changed default stops the test here
    // instead of showing up as wrong radii.
    ASSERT_EQ(shadow.fadeHeight, 8);
    LandingShadowLook look = shadow.lookAt(c.height);
    EXPECT_NEAR(look.alpha, c.alpha, 1e-4f);
    // At zero alpha the disc must be switched off, not merely drawn transparent. The test ends
    // here, so the radius of 0 in those rows is never compared.
    if (c.alpha == 0) {
        EXPECT_FALSE(shadow.disc()->activeSelf()) << "no disc at " << c.height << " m";
        return;
    }
    EXPECT_NEAR(look.radius, c.radius, 1e-4f);
    ASSERT_TRUE(shadow.disc()->activeSelf());
    EXPECT_NEAR(shadow.disc()->transform().localScale().x, 2 * c.radius, 1e-3f) << "a unit quad: the scale is the diameter";
    EXPECT_NEAR(shadow.disc()->getComponent<MeshRenderer>()->color.a, c.alpha, 1e-3f);
}

// At 2 m a quarter of the 8 m is used up: the radius is 0.45 * (1 - 0.5 * 0.25) = 0.39375 and the
// alpha 0.6 * 0.75 = 0.45. The row at 7.9 m checks that the disc is still there just below the
// limit, and 12 m that it stays gone beyond it.
INSTANTIATE_TEST_SUITE_P(Heights, LandingShadowHeight,
                         ::testing::Values(ByHeight{0, 0.45f, 0.6f}, ByHeight{2, 0.39375f, 0.45f}, ByHeight{4, 0.3375f, 0.3f},
                                           ByHeight{7.9f, 0.2278f, 0.0075f}, ByHeight{8, 0, 0}, ByHeight{12, 0, 0}));

TEST_F(LandingShadowTest, LeavesWithItsBody) {
    LandingShadow& shadow = body(1);
    GameObject& disc = *shadow.disc();
    ASSERT_TRUE(disc.activeSelf());
    shadow.gameObject().setActive(false);
    EXPECT_FALSE(disc.activeSelf()) << "a hidden body has no shadow";
    shadow.gameObject().setActive(true);
    EXPECT_TRUE(disc.activeSelf());
    // The Ref turns false once its object is destroyed, whereas the plain reference above must not
    // be used after that point.
    Ref<GameObject> kept = &disc;
    world.play.engine().destroy(shadow.gameObject());
    // The disc is a root object and does not go as a child of the body, so it gets a second frame
    // to disappear.
    world.play.frames(2);
    EXPECT_FALSE(kept) << "destroyed with the body (by the frame after)";
}

TEST_F(LandingShadowTest, NoDiscForANonsenseSizeAndAClearError) {
    Scene& scene = world.scene();
    scene.beginConstruction();
    GameObject& g = scene.createObject("Odd");
    auto& shadow = g.addComponent<LandingShadow>();
    shadow.material = {"test", std::make_shared<Material>()};
    shadow.fadeHeight = 0;
    scene.endConstruction();
    world.play.frames(2);
    EXPECT_TRUE(world.play.logged("LandingShadow on 'Odd': radius and fadeHeight must be above 0"));
    // The disc is still created for a refused size; it only stays switched off.
    ASSERT_NE(shadow.disc(), nullptr);
    EXPECT_FALSE(shadow.disc()->activeSelf());
}

}  // namespace
