// Every collider shape carries a body at its surface; bad shapes are refused with a message.
#include "PhysicsScene.h"

#include "platform/physics/MeshCollider.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Runs one resting test and one ray test over several collider shapes, then checks that unusable
// meshes are reported in the log. Each FloorShape carries a function that adds its collider to an
// empty object at the origin. The shared test expects the same numbers from all of them, so a new
// shape must also have its top at y = 0.
struct FloorShape {
    const char* name;
    std::function<void(GameObject&)> make;  // a floor whose top is at y = 0 under the origin
};

class Floors : public testing::TestWithParam<FloorShape> {};

TEST_P(Floors, CarryABallAtTheirSurface) {
    PhysicsScene s;
    GetParam().make(s.object("Floor", Vec3(0)));
    Rigidbody& ball = s.sphereBody("Ball", Vec3(0, 2, 0), 0.25f);
    s.steps(100);
    // The ball's centre rests one radius above the surface, at 0.25.
    EXPECT_NEAR(ball.transform().position().y, 0.25f, 0.03f);
    RaycastHit hit;
    // Cast at x = 0.8 to pass beside the ball, which reaches only 0.25 from the middle. The big
    // sphere curves away a little there: sqrt(2500 - 0.64) - 50 is about -0.006, still within the
    // 0.01 allowed.
    ASSERT_TRUE(s.world.raycast(Vec3(0.8f, 5, 0), Vec3(0, -1, 0), &hit));
    EXPECT_NEAR(hit.point.y, 0, 0.01f);
    EXPECT_NEAR(hit.normal.y, 1, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Physics, Floors,
    testing::Values(FloorShape{"Box",
                               [](GameObject& g) {
                                   auto& b = g.addComponent<BoxCollider>();
                                   b.size = Vec3(4, 1, 4);
                                   b.center = Vec3(0, -0.5f, 0);
                               }},
                    FloorShape{"ScaledBox",
                               [](GameObject& g) {
                                   g.transform().setLocalScale(Vec3(4, 0.5f, 4));
                                   // The scale acts on the centre too: -0.5 * 0.5 puts it at
                                   // -0.25, and the box's half height of 0.25 brings the top to 0.
                                   g.addComponent<BoxCollider>().center = Vec3(0, -0.5f, 0);
                               }},
                    FloorShape{"BigSphere",
                               [](GameObject& g) {
                                   auto& b = g.addComponent<SphereCollider>();
                                   b.radius = 50;
                                   b.center = Vec3(0, -50, 0);
                               }},
                    FloorShape{"LyingCapsule",
                               [](GameObject& g) {
                                   auto& c = g.addComponent<CapsuleCollider>();
                                   c.radius = 1;
                                   c.height = 6;
                                   // Lies along x, so the ray at x = 0.8 meets the straight part
                                   // at full height; lying along z, the surface there would be 0.4
                                   // lower.
                                   c.direction = 0;
                                   c.center = Vec3(0, -1, 0);
                               }},
                    FloorShape{
                        "Mesh",
                        [](GameObject& g) {
                            // Two triangles form a 4 by 4 square, wound so that their normals
                            // point up. Their shared diagonal runs through the origin, so the ball
                            // lands right on the seam.
                            g.addComponent<MeshCollider>().setMesh({{-2, 0, -2}, {-2, 0, 2}, {2, 0, 2}, {2, 0, -2}}, {0, 1, 2, 0, 2, 3});
                        }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Shapes, AMeshOnAMovingBodyIsRefusedWithAMessage) {
    PhysicsScene s;
    GameObject& g = s.object("Boulder", Vec3(0, 3, 0));
    // The mesh itself is valid, with three vertices and three matching indices; it is the
    // Rigidbody added next that makes it unusable.
    g.addComponent<MeshCollider>().setMesh({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {0, 1, 2});
    g.addComponent<Rigidbody>();
    s.steps(2);
    EXPECT_TRUE(s.engine.log().contains("MeshCollider on 'Boulder' has no usable shape: triangle meshes are for static", LogLevel::Error));
}

TEST(Shapes, ABrokenMeshIsRefusedWithAMessage) {
    PhysicsScene s;
    // One vertex but indices up to 2, so 1 and 2 point past the end.
    s.object("Rock", Vec3(0)).addComponent<MeshCollider>().setMesh({{0, 0, 0}}, {0, 1, 2});
    s.steps(1);
    EXPECT_TRUE(s.engine.log().contains("mesh triangle index out of range", LogLevel::Error));
}

}  // namespace
