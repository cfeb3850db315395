// Ray casts, line casts, sweeps and overlaps, with layers and triggers.
#include "PhysicsScene.h"

#include "platform/physics/PhysicsLayers.h"

#include <gtest/gtest.h>

namespace {

// Two boxes on the +X axis, the near one at x = 5, the far one at x = 10.
struct Row : PhysicsScene {
    // Unit cubes reach half a metre either way, so Near covers x = 4.5 to 5.5 and Far 9.5 to 10.5.
    // The distances expected below follow from these faces.
    GameObject& near = box("Near", Vec3(5, 0, 0), Vec3(1));
    GameObject& far = box("Far", Vec3(10, 0, 0), Vec3(1));
    Row() { steps(1); }
};

TEST(Queries, ARayReportsTheFirstHitWithDistancePointAndNormal) {
    Row s;
    RaycastHit hit;
    ASSERT_TRUE(s.world.raycast(Vec3(0), Vec3(1, 0, 0), &hit));
    EXPECT_EQ(&hit.collider->gameObject(), &s.near);
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.point.x, 4.5f, 1e-3f);
    // The normal points out of the surface, back against the ray.
    EXPECT_NEAR(hit.normal.x, -1, 1e-3f);
    EXPECT_EQ(hit.transform(), &s.near.transform());
}

TEST(Queries, AMaximumLengthShortOfEverythingHitsNothing) {
    Row s;
    // The near face is at 4.5, so a limit of 4.0 falls short of it and 4.6 just reaches. The hit
    // pointer may be null when only the yes or no matters.
    EXPECT_FALSE(s.world.raycast(Vec3(0), Vec3(1, 0, 0), nullptr, 4.0f));
    EXPECT_TRUE(s.world.raycast(Vec3(0), Vec3(1, 0, 0), nullptr, 4.6f));
    EXPECT_FALSE(s.world.raycast(Vec3(0), Vec3(-1, 0, 0)));
}

TEST(Queries, TheIgnoreRaycastLayerIsSeenThrough) {
    Row s;
    // No step runs between this change and the ray, so the new layer has to count at once.
    s.near.setLayer(layers::kIgnoreRaycast);
    RaycastHit hit;
    ASSERT_TRUE(s.world.raycast(Vec3(0), Vec3(1, 0, 0), &hit));
    EXPECT_EQ(&hit.collider->gameObject(), &s.far);
    ASSERT_TRUE(s.world.linecast(Vec3(0), Vec3(20, 0, 0), &hit));
    EXPECT_EQ(&hit.collider->gameObject(), &s.far);
    EXPECT_EQ(layers::fromName("Ignore Raycast"), layers::kIgnoreRaycast);
}

TEST(Queries, ALineCastHitsTheFirstObjectBetweenItsEnds) {
    Row s;
    RaycastHit hit;
    // Cast from x = 20 towards the origin, the line meets Far first: the order follows the
    // direction of the cast, not the position along the axis.
    ASSERT_TRUE(s.world.linecast(Vec3(20, 0, 0), Vec3(0), &hit));
    EXPECT_EQ(&hit.collider->gameObject(), &s.far);
    EXPECT_FALSE(s.world.linecast(Vec3(0), Vec3(4, 0, 0)));
    // This line lies wholly in the gap between the boxes, from 5.5 to 9.5.
    EXPECT_FALSE(s.world.linecast(Vec3(6, 0, 0), Vec3(9, 0, 0)));
}

TEST(Queries, TriggersAreHitOnlyWhileTheSettingSaysSo) {
    Row s;
    // The volume covers x = 1.5 to 2.5, in front of Near, and so is the first hit as long as
    // triggers count. It is also found without a step after its creation.
    GameObject& volume = s.box("Volume", Vec3(2, 0, 0), Vec3(1), Vec3(0), true);
    RaycastHit hit;
    ASSERT_TRUE(s.world.raycast(Vec3(0), Vec3(1, 0, 0), &hit));
    EXPECT_EQ(&hit.collider->gameObject(), &volume);
    // The setting belongs to the world and is read by each query, so the same ray now passes
    // through the volume to Near.
    s.world.queriesHitTriggers = false;
    ASSERT_TRUE(s.world.raycast(Vec3(0), Vec3(1, 0, 0), &hit));
    EXPECT_EQ(&hit.collider->gameObject(), &s.near);
}

TEST(Queries, SweepsStopWhereTheShapeFirstTouches) {
    Row s;
    RaycastHit hit;
    ASSERT_TRUE(s.world.sphereCast(Vec3(0), 0.5f, Vec3(1, 0, 0), &hit));
    EXPECT_EQ(&hit.collider->gameObject(), &s.near);
    // A sweep's distance is how far the centre travels, not where it touches: the face at 4.5 less
    // the radius 0.5 gives 4.0.
    EXPECT_NEAR(hit.distance, 4.0f, 0.02f);
    // A ball passing over the box, and a capsule that reaches it with its lower cap only.
    EXPECT_FALSE(s.world.sphereCast(Vec3(0, 1.2f, 0), 0.5f, Vec3(1, 0, 0)));
    // The two points are the centres of the end caps. The lower cap reaches down to 0.9 - 0.5 =
    // 0.4, under the box's top at 0.5; from 1.2 in the miss below it reaches only 0.7.
    ASSERT_TRUE(s.world.capsuleCast(Vec3(0, 0.9f, 0), Vec3(0, 3, 0), 0.5f, Vec3(1, 0, 0), &hit, 20));
    EXPECT_EQ(&hit.collider->gameObject(), &s.near);
    EXPECT_FALSE(s.world.capsuleCast(Vec3(0, 1.2f, 0), Vec3(0, 3, 0), 0.5f, Vec3(1, 0, 0), &hit, 20));
    // The ball's centre is 0.5 above the top of Near, within its radius of 0.7, and Far is metres
    // away.
    EXPECT_EQ(s.world.overlapSphere(Vec3(5, 1, 0), 0.7f).size(), 1u);
}

TEST(Queries, AHitOnAChildColliderNamesThatColliderAndItsBody) {
    PhysicsScene s;
    GameObject& crate = s.object("Crate", Vec3(0));
    auto& rb = crate.addComponent<Rigidbody>();
    rb.isKinematic = true;
    crate.addComponent<BoxCollider>();
    GameObject& lid = s.object("Lid", Vec3(0, 2, 0), Vec3(0), &crate.transform());
    lid.addComponent<BoxCollider>();
    RaycastHit hit;
    ASSERT_TRUE(s.world.raycast(Vec3(0, 10, 0), Vec3(0, -1, 0), &hit));
    EXPECT_EQ(&hit.collider->gameObject(), &lid);
    // The lid has no body of its own, so the hit must name the one on its parent.
    EXPECT_EQ(hit.rigidbody(), &rb);
    // The lid's top is at 2 + 0.5 = 2.5, and 10 - 2.5 = 7.5.
    EXPECT_NEAR(hit.distance, 7.5f, 1e-3f);
    // The layer hides only the lid's own collider; the parent on the same body is still hit.
    lid.setLayer(layers::kIgnoreRaycast);
    ASSERT_TRUE(s.world.raycast(Vec3(0, 10, 0), Vec3(0, -1, 0), &hit));
    EXPECT_EQ(&hit.collider->gameObject(), &crate);
}

}  // namespace

namespace {

struct Inside {
    const char* shape;
};

class RaysFromInside : public testing::TestWithParam<Inside> {};

TEST_P(RaysFromInside, DoNotHitTheColliderTheyStartIn) {
    PhysicsScene s;
    GameObject& g = s.object("Shell", Vec3(0));
    // Held as a std::string so that == compares the text and not the addresses of two character
    // arrays.
    std::string kind = GetParam().shape;
    // Each of the three shapes encloses the origin, where the ray starts, so a hit on the way out
    // would name the shell instead of the target.
    if (kind == "Box") g.addComponent<BoxCollider>().size = Vec3(2);
    if (kind == "Sphere") g.addComponent<SphereCollider>().radius = 1;
    if (kind == "Capsule") g.addComponent<CapsuleCollider>();
    s.box("Target", Vec3(5, 0, 0), Vec3(1));
    RaycastHit hit;
    ASSERT_TRUE(s.world.raycast(Vec3(0), Vec3(1, 0, 0), &hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "Target");
    // The line ends at the target's centre, having crossed its face at x = 4.5, so the end point
    // lying inside does not prevent the hit.
    ASSERT_TRUE(s.world.linecast(Vec3(0), Vec3(5, 0, 0), &hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "Target");
}

INSTANTIATE_TEST_SUITE_P(Queries, RaysFromInside, testing::Values(Inside{"Box"}, Inside{"Sphere"}, Inside{"Capsule"}),
                         [](const auto& info) { return std::string(info.param.shape); });

}  // namespace
