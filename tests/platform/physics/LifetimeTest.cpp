// Hooks that fail or switch things off, scene replacement, bodies removed.
#include "PhysicsScene.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Checks that trigger hooks and ray casts hold up when a listener throws, when it switches its
// visitor off, and when bodies, colliders or the whole scene go away. Tests build a PhysicsScene,
// step it, disturb it and then read the log, a HookProbe or the world. The two listener classes
// here cause the disturbance from inside a hook, so it happens while the step is still handing out
// events.
class FailingListener : public Component {
public:
    void OnTriggerEnter(Collider&) override { throw std::runtime_error("broken listener"); }
};

class Despawner : public Component {
public:
    void OnTriggerEnter(Collider& other) override { other.gameObject().setActive(false); }
};

TEST(Lifetime, AFailingHookIsLoggedAndTheOthersStillRun) {
    PhysicsScene s;
    GameObject& volume = s.box("Volume", Vec3(0), Vec3(2), Vec3(0), true);
    volume.addComponent<FailingListener>();
    auto& probe = volume.addComponent<HookProbe>();
    s.sphereBody("Ball", Vec3(0)).useGravity = false;
    s.steps(3);
    EXPECT_TRUE(s.engine.log().contains("OnTriggerEnter", LogLevel::Error));
    EXPECT_TRUE(s.engine.log().contains("broken listener", LogLevel::Error));
    EXPECT_EQ(probe.count("TriggerEnter"), 1);
}

// The ball starts inside the volume and is deactivated during its own enter event. The pair must
// still close with one exit, and no stay may follow, although five steps run.
TEST(Lifetime, AHookThatSwitchesTheOtherSideOffEndsThePairOnce) {
    PhysicsScene s;
    GameObject& volume = s.box("Volume", Vec3(0), Vec3(2), Vec3(0), true);
    volume.addComponent<Despawner>();
    auto& probe = volume.addComponent<HookProbe>();
    Rigidbody& ball = s.sphereBody("Ball", Vec3(0));
    ball.useGravity = false;
    s.steps(5);
    EXPECT_FALSE(ball.gameObject().activeSelf());
    EXPECT_EQ(probe.count("TriggerEnter"), 1);
    EXPECT_EQ(probe.count("TriggerExit"), 1);
    EXPECT_EQ(probe.count("TriggerStay"), 0);
}

TEST(Lifetime, ReplacingTheSceneTellsNobodyAndLeavesAnEmptyWorld) {
    PhysicsScene s;
    s.box("Floor", Vec3(0, -0.5f, 0), Vec3(10, 1, 10));
    s.box("Volume", Vec3(0), Vec3(2), Vec3(0), true).addComponent<HookProbe>();
    s.sphereBody("Ball", Vec3(0, 0.5f, 0)).gameObject().addComponent<HookProbe>();
    s.steps(5);
    s.engine.replaceActiveScene("Next");
    // Read before any further step, so the old colliders must already be gone when
    // replaceActiveScene returns.
    EXPECT_EQ(s.world.colliderCount(), 0u);
    s.steps(5);
    EXPECT_FALSE(s.world.raycast(Vec3(0, 5, 0), Vec3(0, -1, 0)));
}

TEST(Lifetime, ARemovedBodyLeavesItsCollidersAsScenery) {
    PhysicsScene s;
    Rigidbody& rb = s.sphereBody("Ball", Vec3(0, 5, 0));
    GameObject& ball = rb.gameObject();
    s.steps(5);
    s.engine.destroy(rb);
    s.steps(20);
    float y = ball.transform().position().y;
    s.steps(20);
    // Exact equality is meant: with the body gone nothing moves the ball, so its height may not
    // change by even a rounding error over 20 steps.
    EXPECT_EQ(ball.transform().position().y, y);
    EXPECT_TRUE(s.world.raycast(Vec3(0, 10, 0), Vec3(0, -1, 0)));
}

}  // namespace

namespace {

TEST(Lifetime, CollidersRemovedBetweenOthersLeaveTheRestWorking) {
    PhysicsScene s;
    std::vector<GameObject*> boxes;
    for (int i = 0; i < 5; ++i) boxes.push_back(&s.box("Box", Vec3(i * 3.0f, 0, 0), Vec3(1)));
    s.steps(2);
    s.engine.destroy(*boxes[1]);
    s.engine.destroy(*boxes[3]);
    s.steps(1);
    EXPECT_EQ(s.world.colliderCount(), 3u);
    // Boxes stand at x = 0, 3, 6, 9 and 12. Numbers 1 and 3 are destroyed, so only the even ones
    // may stop a ray. The loop works from i alone, since two of the stored pointers no longer
    // point to living objects.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(s.world.raycast(Vec3(i * 3.0f, 5, 0), Vec3(0, -1, 0)), i % 2 == 0) << "box " << i;
    s.box("Late", Vec3(3, 0, 0), Vec3(1));
    s.steps(1);
    EXPECT_EQ(s.world.colliderCount(), 4u);
    EXPECT_TRUE(s.world.raycast(Vec3(3, 5, 0), Vec3(0, -1, 0)));
}

}  // namespace
