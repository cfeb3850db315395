// Contact hooks: normals on floors and walls, once-only enter and exit, both sides.
#include "PhysicsScene.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The slopes lie on both sides of 60 degrees, where the upward part of the normal is exactly 0.5:
// cos 59 is about 0.515 and still counts as ground, cos 61 is about 0.485 and does not.
struct Slope {
    float degrees;
    bool countsAsGround;
};

class FloorNormals : public testing::TestWithParam<Slope> {};

TEST_P(FloorNormals, PointFromTheFloorTowardsTheBodyResting) {
    PhysicsScene s;
    float angle = GetParam().degrees;
    GameObject& floor = s.box("Floor", Vec3(0), Vec3(40, 1, 40), Vec3(0, 0, angle));
    auto& floorProbe = floor.addComponent<HookProbe>();
    // Placed along the floor's tilted up direction. Half of the floor's thickness takes 0.5 m of
    // the 1.01, so the centre starts 0.51 m above the surface at every angle.
    Rigidbody& ball = s.sphereBody("Ball", floor.transform().up() * 1.01f);
    auto& probe = ball.gameObject().addComponent<HookProbe>();
    s.steps(10);

    ASSERT_EQ(probe.count("ContactEnter"), 1);
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(probe.lastContacts.empty());
    float expectedUp = std::cos(angle * math::kDeg2Rad);
    for (const ContactPoint& c : probe.lastContacts) {
        EXPECT_NEAR(glm::dot(c.normal, math::up()), expectedUp, 0.01f);
        EXPECT_EQ(glm::dot(c.normal, math::up()) > 0.5f, GetParam().countsAsGround);
        EXPECT_EQ(&c.otherCollider->gameObject(), &floor);
    }
    // The floor hears the same contact, its normal pointing from the ball down into it.
    ASSERT_EQ(floorProbe.count("ContactEnter"), 1);
    EXPECT_NEAR(glm::dot(floorProbe.lastContacts.at(0).normal, math::up()), -expectedUp, 0.01f);
    EXPECT_EQ(floorProbe.lastOther, "Ball");
}

INSTANTIATE_TEST_SUITE_P(Physics, FloorNormals, testing::Values(Slope{0, true}, Slope{30, true}, Slope{59, true}, Slope{61, false}),
                         [](const auto& info) { return "Tilted" + std::to_string(int(info.param.degrees)); });

TEST(Contacts, AWallBesideTheBodyGivesAHorizontalNormal) {
    PhysicsScene s;
    s.box("Wall", Vec3(2, 0, 0), Vec3(1, 10, 10));
    Rigidbody& ball = s.sphereBody("Ball", Vec3(0, 0, 0));
    ball.useGravity = false;
    auto& probe = ball.gameObject().addComponent<HookProbe>();
    // The near face of the wall is at x = 1.5. At 3 m/s for 30 steps, or 0.6 s, the ball could
    // travel 1.8 m, enough to reach it. Gravity is off, so the approach stays level and the normal
    // points straight back along -X.
    ball.setVelocity(Vec3(3, 0, 0));
    s.steps(30);
    ASSERT_GE(probe.count("ContactEnter"), 1);
    for (const ContactPoint& c : probe.lastContacts) {
        EXPECT_NEAR(c.normal.x, -1, 0.01f);
        EXPECT_LT(std::fabs(glm::dot(c.normal, math::up())), 0.01f);
    }
}

TEST(Contacts, EnterOnceStayEveryStepExitOnceWhenLifted) {
    PhysicsScene s;
    s.box("Floor", Vec3(0, -0.5f, 0), Vec3(10, 1, 10));
    Rigidbody& ball = s.sphereBody("Ball", Vec3(0, 0.5f, 0));
    auto& probe = ball.gameObject().addComponent<HookProbe>();
    s.steps(20);
    EXPECT_EQ(probe.count("ContactEnter"), 1);
    // The ball touches from the first step, which reports the enter. Each of the other 19 steps
    // reports a stay, so the two hooks never fire for the same step.
    EXPECT_EQ(probe.count("ContactStay"), 19);
    EXPECT_EQ(probe.count("ContactExit"), 0);

    // The speed is cleared along with the move. In the 5 steps that follow, 0.1 s, the ball falls
    // only about 5 cm, so it cannot land again and add a second enter.
    ball.transform().setPosition(Vec3(0, 5, 0));
    ball.setVelocity(Vec3(0));
    s.steps(5);
    EXPECT_EQ(probe.count("ContactExit"), 1);
    EXPECT_EQ(probe.count("ContactEnter"), 1);
}

TEST(Contacts, ABodyOnTwoFloorsTouchesEachSeparately) {
    PhysicsScene s;
    s.box("Left", Vec3(-0.5f, -0.5f, 0), Vec3(1, 1, 4));
    s.box("Right", Vec3(0.5f, -0.5f, 0), Vec3(1, 1, 4));
    // The two floors meet at x = 0 and the crate is 1.5 m wide, so it rests on both. Contacts are
    // counted for each pair of objects, which gives two enters although the floors form one flat
    // surface.
    GameObject& crate = s.box("Crate", Vec3(0, 0.5f, 0), Vec3(1.5f, 1, 1));
    crate.addComponent<Rigidbody>();
    auto& probe = crate.addComponent<HookProbe>();
    s.steps(10);
    EXPECT_EQ(probe.count("ContactEnter"), 2);
}

TEST(Contacts, KinematicAndStaticPairsGiveNoContacts) {
    PhysicsScene s;
    GameObject& floor = s.box("Floor", Vec3(0, -0.5f, 0), Vec3(10, 1, 10));
    auto& floorProbe = floor.addComponent<HookProbe>();
    // The centre is 0.1 m lower than that of the resting balls in the other tests, so the shapes
    // overlap from the start. The missing contact therefore comes from the kinematic flag and not
    // from a gap.
    Rigidbody& lift = s.sphereBody("Lift", Vec3(0, 0.4f, 0));
    lift.isKinematic = true;
    s.steps(10);
    EXPECT_EQ(floorProbe.count("ContactEnter"), 0);
}

}  // namespace

namespace {

TEST(Contacts, ABodyDestroyedOnTheFloorEndsItsContactOnce) {
    PhysicsScene s;
    GameObject& floor = s.box("Floor", Vec3(0, -0.5f, 0), Vec3(10, 1, 10));
    auto& floorProbe = floor.addComponent<HookProbe>();
    Rigidbody& ball = s.sphereBody("Ball", Vec3(0, 0.5f, 0));
    s.steps(5);
    // The ball can no longer report anything itself, so the floor's probe is the one that must
    // hear the exit, exactly once and still with the name of the ball.
    s.engine.destroy(ball.gameObject());
    s.steps(5);
    EXPECT_EQ(floorProbe.count("ContactEnter"), 1);
    EXPECT_EQ(floorProbe.count("ContactExit"), 1);
    EXPECT_EQ(floorProbe.lastOther, "Ball");
}

TEST(Contacts, ACollisionNamesTheOtherBodyAndItsVelocity) {
    PhysicsScene s;
    Rigidbody& a = s.sphereBody("A", Vec3(0, 0, 0));
    Rigidbody& b = s.sphereBody("B", Vec3(3, 0, 0));
    a.useGravity = b.useGravity = false;
    // Keeps a copy of the collision so that it can be examined after the steps have run. Both
    // bodies are still alive then, so what it points to can be read.
    struct Grab : Component {
        Collision last;
        void OnContactEnter(const Collision& c) override { last = c; }
    };
    auto& grab = a.gameObject().addComponent<Grab>();
    b.setVelocity(Vec3(-10, 0, 0));
    s.steps(20);
    ASSERT_NE(grab.last.collider, nullptr);
    EXPECT_EQ(grab.last.rigidbody, &b);
    EXPECT_EQ(&grab.last.gameObject(), &b.gameObject());
    // The relative velocity is that of the other body as seen from this one: B comes in at -10
    // while A is at rest, so X is negative. The normal likewise points from B towards A, along -X.
    EXPECT_LT(grab.last.relativeVelocity.x, -5);
    EXPECT_NEAR(grab.last.contacts.at(0).normal.x, -1, 0.05f);
}

}  // namespace
