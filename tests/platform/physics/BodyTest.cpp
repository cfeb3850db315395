// Rigid bodies: gravity, forces in their four modes, velocities, drag, frozen axes, compound bodies.
#include "PhysicsScene.h"

#include <gtest/gtest.h>

namespace {

// The expected change covers one physics step, which is 0.02 s here. Force gives amount * 0.02 /
// mass, so 400 on mass 2 gives 4. Impulse gives amount / mass, so 4 on mass 2 gives 2.
// Acceleration gives 100 * 0.02 = 2 and VelocityChange its plain 3, both regardless of the mass of
// 5.
struct ForceCase {
    ForceMode mode;
    float amount;
    float mass;
    float expectedSpeedChange;
};

class ForceModes : public testing::TestWithParam<ForceCase> {};

// Builds names ending in, say, "OnMass2". The mode is used as an index, so the name table must
// follow the order of the enum. GoogleTest needs unique names, so a new row must differ in mode or
// in the whole-number part of its mass.
std::string forceCaseName(const testing::TestParamInfo<ForceCase>& info) {
    return std::string(EnumNames<ForceMode>::values[int(info.param.mode)].second) + "OnMass" + std::to_string(int(info.param.mass));
}

TEST_P(ForceModes, ChangeTheVerticalSpeedByTheRuleOfTheirMode) {
    const ForceCase& c = GetParam();
    PhysicsScene s;
    Rigidbody& rb = s.sphereBody("Ball", Vec3(0, 10, 0), 0.5f, c.mass);
    // Without gravity the force is the only thing that can change the vertical speed between the
    // two readings.
    rb.useGravity = false;
    s.steps(2);
    float before = rb.velocity().y;
    rb.addForce(Vec3(0, c.amount, 0), c.mode);
    s.steps(1);
    EXPECT_NEAR(rb.velocity().y - before, c.expectedSpeedChange, 1e-3f);
    s.steps(3);
    // Continuous forces last one step only.
    EXPECT_NEAR(rb.velocity().y - before, c.expectedSpeedChange, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Physics, ForceModes,
                         testing::Values(ForceCase{ForceMode::Force, 400, 1, 8}, ForceCase{ForceMode::Force, 400, 2, 4},
                                         ForceCase{ForceMode::Impulse, 4, 1, 4}, ForceCase{ForceMode::Impulse, 4, 2, 2},
                                         ForceCase{ForceMode::VelocityChange, 3, 5, 3}, ForceCase{ForceMode::Acceleration, 100, 5, 2}),
                         forceCaseName);

TEST(Body, FallsUnderGravityAndWritesItsPoseBack) {
    PhysicsScene s;
    Rigidbody& rb = s.sphereBody("Ball", Vec3(1, 100, 2));
    // Fifty steps make one second, hence a speed of 9.81. The ball drops about 4.9 m in that time,
    // from 100 to roughly 95, which is below the limit of 96.
    s.steps(50);
    EXPECT_NEAR(rb.velocity().y, -9.81f, 0.01f);
    EXPECT_NEAR(rb.speed(), 9.81f, 0.01f);
    EXPECT_LT(rb.transform().position().y, 96.0f);
    EXPECT_FLOAT_EQ(rb.transform().position().x, 1);
}

TEST(Body, KinematicBodiesAndBodiesWithoutGravityStayPut) {
    PhysicsScene s;
    Rigidbody& kinematic = s.sphereBody("Kinematic", Vec3(0, 5, 0));
    kinematic.isKinematic = true;
    Rigidbody& floating = s.sphereBody("Floating", Vec3(5, 5, 0));
    floating.useGravity = false;
    s.steps(20);
    EXPECT_FLOAT_EQ(kinematic.transform().position().y, 5);
    EXPECT_FLOAT_EQ(floating.transform().position().y, 5);

    // Switching the flag back hands the body to gravity again.
    kinematic.isKinematic = false;
    // Free fall for 0.4 s covers about 0.8 m, taking the body from 5 to around 4.2.
    s.steps(20);
    EXPECT_LT(kinematic.transform().position().y, 4.5f);
}

TEST(Body, SettingVelocityMovesItAndZeroStopsIt) {
    PhysicsScene s;
    Rigidbody& rb = s.sphereBody("Ball", Vec3(0, 5, 0));
    rb.useGravity = false;
    rb.setVelocity(Vec3(2, 0, 0));
    s.steps(50);
    EXPECT_NEAR(rb.transform().position().x, 2, 0.01f);
    // Both velocities are cleared, and the speed is later compared with exactly 0, so no remainder
    // may be left over.
    rb.setVelocity(Vec3(0));
    rb.setAngularVelocity(Vec3(0));
    s.steps(10);
    EXPECT_NEAR(rb.transform().position().x, 2, 0.01f);
    EXPECT_EQ(rb.speed(), 0);
}

TEST(Body, DragSlowsItDown) {
    PhysicsScene s;
    Rigidbody& rb = s.sphereBody("Ball", Vec3(0, 5, 0));
    rb.useGravity = false;
    rb.drag = 2;
    rb.setVelocity(Vec3(4, 0, 0));
    // Drag of 2 over one second cuts the speed by a factor of about e^-2, from 4 to a little over
    // 0.5. The loose limits leave room for the solver's own damping formula.
    s.steps(50);
    EXPECT_LT(rb.velocity().x, 1.0f);
    EXPECT_GT(rb.velocity().x, 0.0f);
}

TEST(Body, FrozenRotationKeepsABodyUprightWhenHitOffCentre) {
    PhysicsScene s;
    s.box("Floor", Vec3(0, -0.5f, 0), Vec3(20, 1, 20));
    GameObject& player = s.object("Player", Vec3(0, 1, 0));
    player.addComponent<CapsuleCollider>();
    auto& rb = player.addComponent<Rigidbody>();
    rb.setFreezeRotation(true);
    // The ball flies at height 1.7, which is 0.7 m above the player's centre, so the blow would
    // tip over a body that was free to turn.
    Rigidbody& ball = s.sphereBody("Ball", Vec3(-3, 1.7f, 0), 0.3f, 5);
    ball.useGravity = false;
    ball.setVelocity(Vec3(10, 0, 0));
    s.steps(60);
    // Without this check a ball that never arrived would let the upright test below pass for
    // nothing.
    EXPECT_GT(ball.transform().position().x, -1.0f) << "the ball reached the player";
    EXPECT_LT(math::angleBetween(player.transform().rotation(), math::identity()), 0.01f);
}

TEST(Body, CollidersOnChildrenMoveWithTheNearestBodyAbove) {
    PhysicsScene s;
    s.box("Floor", Vec3(0, -0.5f, 0), Vec3(20, 1, 20));
    GameObject& crate = s.object("Crate", Vec3(0, 3, 0));
    // The crate has a body but no collider of its own, so only the box on the child can hold it
    // up. If that box were not joined to this body, the crate would fall through the floor.
    auto& rb = crate.addComponent<Rigidbody>();
    GameObject& part = s.object("Part", Vec3(0, -0.5f, 0), Vec3(0), &crate.transform());
    auto& partBox = part.addComponent<BoxCollider>();
    s.steps(100);
    EXPECT_EQ(partBox.attachedRigidbody(), &rb);
    // The child box (1 m, 0.5 m below the body) rests on the floor.
    EXPECT_NEAR(crate.transform().position().y, 1.0f, 0.05f);
    EXPECT_NEAR(part.transform().position().y, 0.5f, 0.05f);
}

}  // namespace
