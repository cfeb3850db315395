// The character mover: standing, falling, sliding along walls, steps and slopes.
#include "PhysicsScene.h"

#include "platform/physics/CharacterMover.h"

#include <gtest/gtest.h>

namespace {

// A floor, and a mover standing on it at the origin (capsule 2 m tall, feet at y = 0).
struct MoverScene : PhysicsScene {
    // The box is 1 m thick and centred at y = -0.5, so its top face lies at y = 0.
    GameObject& floor = box("Floor", Vec3(0, -0.5f, 0), Vec3(40, 1, 40));
    GameObject& walker = object("Walker", Vec3(0, 0.09f, 0));
    CharacterMover& mover = walker.addComponent<CharacterMover>();
    MoverScene() {
        // Lifting the capsule's centre by half its height puts the object's own position at the
        // feet, which is why the tests read position().y as height above the floor.
        mover.center = Vec3(0, 1, 0);
        steps(1);
    }
    // Walks `perStep` every physics step, with a little gravity, for n steps.
    void walk(const Vec3& perStep, int n) {
        // The moves follow one another without a physics step between them, so the path asked for
        // is simply n times perStep. The extra 0.05 m down in each call keeps pressing the mover
        // onto the floor, so ground contact is found again every time.
        for (int i = 0; i < n; ++i) mover.Move(perStep + Vec3(0, -0.05f, 0));
    }
};

TEST(Mover, StandsOnTheFloorAndKnowsIt) {
    MoverScene s;
    s.walk(Vec3(0), 10);
    EXPECT_TRUE(s.mover.isGrounded());
    EXPECT_NEAR(s.walker.transform().position().y, 0.08f, 0.03f);
}

TEST(Mover, FallsWhenNothingIsBelow) {
    MoverScene s;
    // Five metres up, one move of 1 m down ends at y = 4: the vector given to Move is a distance,
    // not a speed scaled by time.
    s.walker.transform().setPosition(Vec3(0, 5, 0));
    int flags = s.mover.Move(Vec3(0, -1, 0));
    EXPECT_EQ(flags & CharacterMover::Below, 0);
    EXPECT_NEAR(s.walker.transform().position().y, 4, 1e-4f);
}

TEST(Mover, SlidesAlongAWallItWalksIntoAtAnAngle) {
    MoverScene s;
    s.box("Wall", Vec3(2, 2, 0), Vec3(1, 4, 40));
    // Without the wall, 40 moves of 0.1 m would reach 4 m on both axes. Only x may fall short; z
    // must still come to about 4.
    s.walk(Vec3(0.1f, 0, 0.1f), 40);
    Vec3 p = s.walker.transform().position();
    // Stopped at the wall's face (x = 1.5) less radius and skin, yet carried along it.
    EXPECT_LT(p.x, 1.0f);
    EXPECT_GT(p.x, 0.8f);
    EXPECT_NEAR(p.z, 4, 0.3f);
    // The last move still presses against the wall, so the flags it leaves must include Sides.
    EXPECT_NE(s.mover.collisionFlags() & CharacterMover::Sides, 0);
}

struct StepCase {
    float height;
    bool climbs;
};

class Steps : public testing::TestWithParam<StepCase> {};

TEST_P(Steps, AreClimbedWhenLowerThanTheStepOffset) {
    MoverScene s;
    float h = GetParam().height;
    // Centred at h / 2, the step stands on the floor with its top at h, and it spans x = 2 to 4.
    // Sixty moves of 0.05 m ask for 3 m, enough to end in the middle of the top if nothing blocks
    // the way.
    s.box("Step", Vec3(3, h / 2, 0), Vec3(2, h, 4));
    s.walk(Vec3(0.05f, 0, 0), 60);
    Vec3 p = s.walker.transform().position();
    if (GetParam().climbs) {
        EXPECT_GT(p.x, 2.5f);
        // The mover hovers about 0.08 m above what carries it, as on the plain floor: for h = 0.2
        // that gives 0.28.
        EXPECT_NEAR(p.y, h + 0.08f, 0.05f);
    } else {
        EXPECT_LT(p.x, 1.6f);
        EXPECT_LT(p.y, 0.2f);
    }
}

// The two heights lie on either side of the mover's default step offset, which the scene leaves
// unset; changing that default can turn either case over.
INSTANTIATE_TEST_SUITE_P(Physics, Steps, testing::Values(StepCase{0.2f, true}, StepCase{0.5f, false}),
                         [](const auto& info) { return info.param.climbs ? "Low" : "High"; });

TEST(Mover, IsSeenByQueriesAndFeelsTriggers) {
    MoverScene s;
    auto& probe = s.box("Volume", Vec3(3, 1, 0), Vec3(1, 2, 2), Vec3(0), true).addComponent<HookProbe>();
    RaycastHit hit;
    // The walker has no collider component besides the mover, so this ray can only report the
    // walker if the mover itself takes part in queries.
    ASSERT_TRUE(s.world.raycast(Vec3(0, 1, -5), Vec3(0, 0, 1), &hit));
    EXPECT_EQ(&hit.collider->gameObject(), &s.walker);
    for (int i = 0; i < 30; ++i) {
        s.mover.Move(Vec3(0.1f, -0.05f, 0));
        // Trigger hooks are heard through world steps, so each move is followed by one here,
        // unlike in walk(). The moves add up to 3 m, the centre of the volume, and many steps
        // inside must still give a single enter.
        s.steps(1);
    }
    EXPECT_EQ(probe.count("TriggerEnter"), 1);
}

}  // namespace

namespace {

struct RampCase {
    float degrees;
    bool climbs;
};

class Ramps : public testing::TestWithParam<RampCase> {};

TEST_P(Ramps, AreWalkedUpOnlyWithinTheSlopeLimit) {
    MoverScene s;
    float a = GetParam().degrees;
    GameObject& ramp = s.box("Ramp", Vec3(0), Vec3(10, 1, 4), Vec3(0, 0, a));
    // The top rises towards +X only when the box's up vector leans towards -X. Checking the vector
    // and flipping the angle keeps the test independent of the sign convention for Euler angles.
    if (ramp.transform().up().x > 0) ramp.transform().setEulerAngles(Vec3(0, 0, -a));
    // The top face starts at x = 2 on the floor and rises towards +X.
    Vec3 along = ramp.transform().right() * (ramp.transform().right().x > 0 ? 1.0f : -1.0f);
    // From the lower edge of the top face at (2, 0, 0), go half the length (5) up the slope and
    // half the thickness (0.5) into the box to find its centre. At 30 degrees that is about (6.58,
    // 2.07, 0).
    ramp.transform().setPosition(Vec3(2, 0, 0) + along * 5.0f - ramp.transform().up() * 0.5f);
    s.steps(1);
    s.walk(Vec3(0.05f, 0, 0), 100);
    Vec3 p = s.walker.transform().position();
    if (GetParam().climbs) {
        // The slope has a height of (4.5 - 2) * tan 30, about 1.44, at x = 4.5, so both limits
        // hold only for a mover that really climbed.
        EXPECT_GT(p.x, 4.5f);
        EXPECT_GT(p.y, 1.0f);
    } else {
        EXPECT_LT(p.x, 2.0f);
        EXPECT_LT(p.y, 0.5f);
    }
}

INSTANTIATE_TEST_SUITE_P(Physics, Ramps, testing::Values(RampCase{30, true}, RampCase{60, false}),
                         [](const auto& info) { return "Tilted" + std::to_string(int(info.param.degrees)); });

}  // namespace

namespace {

TEST(Mover, IsPushedOutOfSceneryItWasPutInto) {
    MoverScene s;
    s.walker.transform().setPosition(Vec3(0, -0.3f, 0));
    // This move has no vertical part, so the rise from -0.3 to the floor can come only from
    // resolving the overlap, while the 0.1 m sideways must survive it.
    s.mover.Move(Vec3(0.1f, 0, 0));
    EXPECT_GT(s.walker.transform().position().y, -0.02f);
    EXPECT_NEAR(s.walker.transform().position().x, 0.1f, 0.02f);
}

}  // namespace
