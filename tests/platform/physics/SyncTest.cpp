// Transforms and bodies in step: moved by code, by parents, by kinematic platforms.
#include "PhysicsScene.h"

#include <gtest/gtest.h>

namespace {

class Spinner : public Component {
public:
    float degreesPerSecond = 90;
    void OnUpdate() override { transform().rotate(Vec3(0, degreesPerSecond * engine().time().deltaTime(), 0)); }
};

TEST(Sync, ABodyMovedByCodeIsWhereItWasPut) {
    PhysicsScene s;
    Rigidbody& ball = s.sphereBody("Ball", Vec3(0, 0, 0));
    ball.useGravity = false;
    s.steps(2);
    // If the body kept its old pose, the next steps would write x = 0 back over the 10. The ray
    // further down then checks the physics side, which the transform alone cannot show.
    ball.transform().setPosition(Vec3(10, 0, 0));
    s.steps(2);
    EXPECT_FLOAT_EQ(ball.transform().position().x, 10);
    RaycastHit hit;
    ASSERT_TRUE(s.world.raycast(Vec3(10, 5, 0), Vec3(0, -1, 0), &hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "Ball");
}

TEST(Sync, StaticCollidersMovedByCodeAreHitWhereTheyNowAre) {
    PhysicsScene s;
    GameObject& door = s.box("Door", Vec3(0), Vec3(1));
    s.steps(1);
    door.transform().setPosition(Vec3(0, 0, 20));
    s.steps(1);
    // The old place must be empty as well as the new one filled; a collider left behind would pass
    // the second check alone.
    EXPECT_FALSE(s.world.raycast(Vec3(0, 5, 0), Vec3(0, -1, 0)));
    EXPECT_TRUE(s.world.raycast(Vec3(0, 5, 20), Vec3(0, -1, 0)));
}

TEST(Sync, ABodyParentedToASpinningPlatformKeepsItsPlaceOnIt) {
    PhysicsScene s;
    GameObject& platform = s.box("Platform", Vec3(0, -0.5f, 0), Vec3(8, 1, 8));
    platform.addComponent<Spinner>();
    GameObject& player = s.object("Player", Vec3(2, 1.5f, 0), Vec3(0), &platform.transform());
    player.addComponent<CapsuleCollider>();
    // With rotation frozen the capsule cannot tip over, so any turning it shows comes from its
    // parent.
    player.addComponent<Rigidbody>().setFreezeRotation(true);
    s.steps(10);
    // The reference is taken after the player has had ten steps to land, so that the drop does not
    // count as drift.
    Vec3 settled = player.transform().localPosition();

    // One second: the platform turns 90° more and carries the player a quarter round.
    float before = platform.transform().eulerAngles().y;
    Vec3 worldBefore = player.transform().position();
    s.steps(50);
    // The tolerance is smaller than one frame's turn of 1.8 degrees, so a lost or doubled frame
    // fails.
    EXPECT_NEAR(math::deltaAngle(before, platform.transform().eulerAngles().y), 90, 1.5f);
    Vec3 local = player.transform().localPosition();
    EXPECT_NEAR(glm::length(local - settled), 0, 0.05f);
    Vec3 worldAfter = player.transform().position();
    // Heights are set to zero to compare only the directions from the platform's axis, which runs
    // through the origin.
    EXPECT_NEAR(math::angleBetween(Vec3(worldBefore.x, 0, worldBefore.z), Vec3(worldAfter.x, 0, worldAfter.z)), 90, 2);
    EXPECT_LT(math::angleBetween(player.transform().rotation(), platform.transform().rotation()), 0.5f);
}

TEST(Sync, AKinematicPlatformCarriesADynamicBodyOnTop) {
    PhysicsScene s;
    GameObject& lift = s.box("Lift", Vec3(0, 0, 0), Vec3(4, 1, 4));
    lift.addComponent<Rigidbody>().isKinematic = true;
    // The lift's top is at 0.5 and the ball's radius is 0.5, so it starts just touching at y = 1.
    Rigidbody& crate = s.sphereBody("Crate", Vec3(0, 1.0f, 0));
    s.steps(10);
    for (int i = 0; i < 50; ++i) {
        // The lift rises in small moves with a step after each, 50 * 0.02 = 1 m in all, so that
        // contact can carry the ball to 1 + 0.5 + 0.5 = 2. A kinematic body moves only when told
        // to.
        lift.transform().translate(Vec3(0, 0.02f, 0));
        s.steps(1);
    }
    EXPECT_NEAR(lift.transform().position().y, 1.0f, 1e-4f);
    EXPECT_NEAR(crate.transform().position().y, 2.0f, 0.06f);
}

TEST(Sync, ChangingASizeRebuildsTheShape) {
    PhysicsScene s;
    GameObject& floor = s.box("Floor", Vec3(0), Vec3(1));
    s.steps(1);
    EXPECT_FALSE(s.world.raycast(Vec3(3, 5, 0), Vec3(0, -1, 0)));
    // Nothing is called to announce the new size; the next step has to notice it. The ray at x = 3
    // misses a half width of 0.5 and hits one of 5.
    floor.getComponent<BoxCollider>()->size = Vec3(10, 1, 10);
    s.steps(1);
    EXPECT_TRUE(s.world.raycast(Vec3(3, 5, 0), Vec3(0, -1, 0)));
    // A scale of 0.1 brings the width of 10 back to 1, so the ray misses again: scale changes must
    // rebuild the shape too.
    floor.transform().setLocalScale(Vec3(0.1f));
    s.steps(1);
    EXPECT_FALSE(s.world.raycast(Vec3(3, 5, 0), Vec3(0, -1, 0)));
}

TEST(Sync, ABadShapeIsAnErrorAndNothingElse) {
    PhysicsScene s;
    s.box("Flat", Vec3(0), Vec3(0));
    s.steps(2);
    EXPECT_TRUE(s.engine.log().contains("BoxCollider on 'Flat' has no usable shape", LogLevel::Error));
    EXPECT_FALSE(s.world.raycast(Vec3(0, 5, 0), Vec3(0, -1, 0)));
}

}  // namespace
