/*
 * Checks the rotation helpers and the tree of transforms. The Math tests need no engine and fix
 * the conventions the others rest on: forward is +Z, up is +Y, angles are in degrees. The fixture
 * tests build small trees in a scene, then check world poses, changes of parent, child order and
 * finding by path or tag. The kept world matrices are compared with ones composed afresh from the
 * local values.
 */
#include "platform/core/Engine.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Compares each axis by itself with an absolute tolerance, so a failure names the axis that is
// off.
void expectNear(const Vec3& a, const Vec3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// Angles put in, and the angles expected back after a trip through a quaternion.
struct EulerCase {
    Vec3 in;
    Vec3 reported;
};

TEST(Math, EulerAnglesComeBackInZeroTo360) {
    const EulerCase cases[] = {
        {{0, 0, 0}, {0, 0, 0}},         {{30, 0, 0}, {30, 0, 0}},   {{-30, 0, 0}, {330, 0, 0}},
        {{0, 90, 0}, {0, 90, 0}},       {{0, -90, 0}, {0, 270, 0}}, {{0, 0, 45}, {0, 0, 45}},
        {{10, 200, 30}, {10, 200, 30}}, {{0, 360, 0}, {0, 0, 0}},   {{45, 45, 45}, {45, 45, 45}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.in.x << " " << c.in.y << " " << c.in.z);
        Vec3 out = math::toEuler(math::fromEuler(c.in));
        // The range is half open: -30 comes back as 330, and 360 as 0.
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(out[i], 0.0f);
            EXPECT_LT(out[i], 360.0f);
        }
        // Compare by rotation too: different triples can name one rotation.
        EXPECT_LT(math::angleBetween(math::fromEuler(out), math::fromEuler(c.in)), 0.01f);
        expectNear(out, c.reported, 0.01f);
    }
}

TEST(Math, EulerOrderIsZThenXThenY) {
    // Roll first, then pitch, then yaw: the roll axis ends up yawed.
    Quat q = math::fromEuler({0, 90, 90});
    expectNear(q * Vec3(1, 0, 0), Vec3(0, 1, 0));                             // roll lifts right to up; yaw leaves up alone
    expectNear(q * Vec3(0, 0, 1), Vec3(1, 0, 0));                             // forward yawed to the right
    expectNear(math::fromEuler({90, 0, 0}) * Vec3(0, 0, 1), Vec3(0, -1, 0));  // pitch +90 looks down
}

TEST(Math, LookRotationPointsForwardAlongTheDirection) {
    Quat q = math::lookRotation({1, 0, 0});
    expectNear(q * Vec3(0, 0, 1), Vec3(1, 0, 0));
    expectNear(q * Vec3(0, 1, 0), Vec3(0, 1, 0));
    EXPECT_NEAR(math::toEuler(q).y, 90.0f, 1e-3f);
    // Straight up still gives a valid rotation; zero gives the identity.
    expectNear(math::lookRotation({0, 1, 0}) * Vec3(0, 0, 1), Vec3(0, 1, 0));
    // A zero vector has no direction to look along.
    EXPECT_EQ(math::lookRotation({0, 0, 0}), math::identity());
}

TEST(Math, SlerpClampsItsFractionAndTakesTheShortArc) {
    Quat a = math::fromEuler({0, 0, 0});
    Quat b = math::fromEuler({0, 90, 0});
    EXPECT_NEAR(math::toEuler(math::slerp(a, b, 0.5f)).y, 45.0f, 1e-3f);
    // Fractions outside 0 to 1 stop at the ends: 2 gives the end rotation and -1 the start.
    EXPECT_NEAR(math::toEuler(math::slerp(a, b, 2.0f)).y, 90.0f, 1e-3f);
    EXPECT_NEAR(math::toEuler(math::slerp(a, b, -1.0f)).y, 0.0f, 1e-3f);
    Quat c = math::fromEuler({0, 350, 0});
    // From 0 to 350 the short way is 10 degrees back, so halfway is 355; the long way would give
    // 175.
    EXPECT_NEAR(math::angleBetween(math::slerp(a, c, 0.5f), math::fromEuler({0, 355, 0})), 0.0f, 0.01f);
}

class TransformTest : public testing::Test {
protected:
    Engine engine{Engine::Options{.headless = true, .seed = 1, .echoLog = false}};
    // Bound from the engine above it, so the order of these two members matters.
    Scene& scene = engine.activeScene();
};

TEST_F(TransformTest, WorldPoseComposesThroughParents) {
    GameObject& parent = scene.createObject("Parent");
    GameObject& child = scene.createObject("Child", &parent.transform());
    parent.transform().setLocalPosition({10, 0, 0});
    parent.transform().setLocalEulerAngles({0, 90, 0});
    parent.transform().setLocalScale({2, 2, 2});
    child.transform().setLocalPosition({0, 0, 1});
    // The child's (0, 0, 1) is scaled to (0, 0, 2), yawed to (2, 0, 0), then moved by 10 along X.
    expectNear(child.transform().position(), {12, 0, 0});
    expectNear(child.transform().forward(), {1, 0, 0});
    expectNear(child.transform().right(), {0, 0, -1});
    expectNear(child.transform().up(), {0, 1, 0});
    child.transform().setPosition({10, 5, 0});
    // The parent's place is taken off, leaving (0, 5, 0); the yaw does not touch Y, and the scale
    // of 2 halves it.
    expectNear(child.transform().localPosition(), {0, 2.5f, 0});
    expectNear(child.transform().inverseTransformPoint(child.transform().transformPoint({1, 2, 3})), {1, 2, 3});
}

// The world matrix is kept between calls: after any write to the chain it must be what
// the local values give when composed afresh.
Mat4 composed(const Transform& t) {
    // Read from right to left: scale first, then rotation, then translation.
    Mat4 local = glm::translate(Mat4(1), t.localPosition()) * glm::mat4_cast(t.localRotation()) * glm::scale(Mat4(1), t.localScale());
    // The parent's matrix goes on the left and the recursion ends at a root, so nothing kept by
    // the transforms is used.
    return t.parent() ? composed(*t.parent()) * local : local;
}

// Rotations are multiplied without the scales. Under an uneven scale such as (2, 1, 3), directions
// taken from the full matrix would be skewed.
Quat composedRotation(const Transform& t) { return t.parent() ? composedRotation(*t.parent()) * t.localRotation() : t.localRotation(); }

void expectSameMatrix(const Mat4& a, const Mat4& b) {
    // glm stores matrices by column, so the first index is the column.
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) EXPECT_NEAR(a[c][r], b[c][r], 1e-4f) << "column " << c << " row " << r;
}

TEST_F(TransformTest, KeptWorldMatricesFollowEveryWriteAboveThem) {
    GameObject& root = scene.createObject("Root");
    GameObject& mid = scene.createObject("Mid", &root.transform());
    GameObject& leaf = scene.createObject("Leaf", &mid.transform());
    GameObject& other = scene.createObject("Other");
    // Set off from the origin, so that moving under it really changes the chain.
    other.transform().setLocalPosition({0, 7, 0});
    // Also off its parent's origin, so that turning or scaling a parent moves the leaf.
    leaf.transform().setLocalPosition({0, 0, 1});
    struct Write {
        const char* what;
        std::function<void()> apply;
    };
    Transform& r = root.transform();
    Transform& m = mid.transform();
    Transform& l = leaf.transform();
    // The writes build on each other: each starts from the pose the one before it left, so their
    // order is part of the test.
    const Write writes[] = {
        {"root local position",
         [&] {
             r.setLocalPosition({3, 0, 0});
         }},
        {"root local rotation",
         [&] {
             r.setLocalRotation(math::fromEuler({0, 90, 0}));
         }},
        {"root local euler angles",
         [&] {
             r.setLocalEulerAngles({10, 20, 30});
         }},
        {"root local scale",
         [&] {
             r.setLocalScale({2, 1, 3});
         }},
        {"mid world position",
         [&] {
             // A world position written under a root that is already turned and unevenly scaled,
             // so it has to be converted to a local one.
             m.setPosition({1, 2, 3});
         }},
        {"mid world rotation",
         [&] {
             m.setRotation(math::fromEuler({0, 45, 0}));
         }},
        {"mid translated",
         [&] {
             m.translate({0, 1, 0});
         }},
        {"mid rotated",
         [&] {
             m.rotate({0, 30, 0});
         }},
        {"mid looks at a point",
         [&] {
             m.lookAt({5, 5, 5});
         }},
        {"mid moved under another root", [&] { m.setParent(&other.transform()); }},
        {"mid moved back, world pose dropped", [&] { m.setParent(&r, false); }},
        {"mid made a root", [&] { m.setParent(nullptr); }},
        {"leaf local position",
         [&] {
             l.setLocalPosition({0, 2, 0});
         }},
    };
    for (const auto& w : writes) {
        SCOPED_TRACE(w.what);
        // Read first, so every level holds a kept matrix the write has to replace.
        (void)l.localToWorldMatrix();
        w.apply();
        // The leaf itself is written in the last row alone; in the others it must notice a change
        // above it.
        expectSameMatrix(l.localToWorldMatrix(), composed(l));
        expectSameMatrix(m.localToWorldMatrix(), composed(m));
        // Column 3 of the matrix holds the translation.
        expectNear(l.position(), Vec3(composed(l)[3]));
        expectNear(l.forward(), composedRotation(l) * Vec3(0, 0, 1));
    }
}

TEST_F(TransformTest, ReparentingKeepsOrDropsTheWorldPose) {
    GameObject& a = scene.createObject("A");
    GameObject& b = scene.createObject("B");
    GameObject& item = scene.createObject("Item");
    a.transform().setPosition({5, 0, 0});
    b.transform().setPosition({0, 3, 0});
    b.transform().setEulerAngles({0, 180, 0});
    item.transform().setPosition({1, 1, 1});

    item.transform().setParent(&a.transform(), true);
    expectNear(item.transform().position(), {1, 1, 1});
    // The world place is kept, so the local one becomes (1, 1, 1) - (5, 0, 0).
    expectNear(item.transform().localPosition(), {-4, 1, 1});

    item.transform().setParent(&b.transform(), false);
    expectNear(item.transform().localPosition(), {-4, 1, 1});
    // Here the local place is kept: half a turn about Y makes (-4, 1, 1) into (4, 1, -1), and the
    // parent adds 3 to Y.
    expectNear(item.transform().position(), {4, 4, -1});

    // No cycles: a parent cannot become its own descendant's child.
    EXPECT_FALSE(b.transform().setParent(&item.transform()));
    item.transform().setParent(nullptr, true);
    // Shows too that the refused call above left the item where it was.
    expectNear(item.transform().position(), {4, 4, -1});
    // An object that loses its parent joins the end of the scene's roots.
    EXPECT_EQ(scene.roots().back(), &item);
}

TEST_F(TransformTest, ChildrenKeepTheirOrderAndCanBeFoundByPath) {
    GameObject& ui = scene.createObject("Game UI");
    GameObject& canvas = scene.createObject("Canvas", &ui.transform());
    GameObject& first = scene.createObject("Panel Pause", &canvas.transform());
    GameObject& second = scene.createObject("Panel GameOver", &canvas.transform());
    EXPECT_EQ(&canvas.transform().child(0), &first.transform());
    // Moves the second panel ahead of the first, which was made earlier.
    second.transform().setSiblingIndex(0);
    EXPECT_EQ(&canvas.transform().child(0), &second.transform());
    EXPECT_EQ(first.path(), "Game UI/Canvas/Panel Pause");

    first.setActive(false);
    EXPECT_EQ(scene.find("Game UI/Canvas/Panel GameOver"), &second);
    // A bare name finds an object below the roots too; a path with slashes is spelled from the
    // root here.
    EXPECT_EQ(scene.find("Canvas"), &canvas);
    // Scene finding skips inactive objects; a child lookup does not.
    EXPECT_EQ(scene.find("Game UI/Canvas/Panel Pause"), nullptr);
    EXPECT_EQ(scene.findIncludingInactive("Game UI/Canvas/Panel Pause"), &first);
    // This path starts below the transform it is asked of, so "Game UI" is not part of it.
    EXPECT_EQ(ui.transform().find("Canvas/Panel Pause"), &first.transform());
    EXPECT_EQ(scene.find("Missing/Path"), nullptr);
}

TEST_F(TransformTest, TagsFindActiveObjects) {
    GameObject& p = scene.createObject("Hero");
    p.setTag("Player");
    GameObject& e1 = scene.createObject("E1");
    GameObject& e2 = scene.createObject("E2");
    e1.setTag("Enemy");
    e2.setTag("Enemy");
    EXPECT_EQ(engine.findWithTag("Player"), &p);
    EXPECT_EQ(engine.findAllWithTag("Enemy").size(), 2u);
    // An inactive object keeps its tag but is left out of the search.
    e2.setActive(false);
    EXPECT_EQ(engine.findAllWithTag("Enemy").size(), 1u);
    EXPECT_EQ(engine.findWithTag("Nobody"), nullptr);
}

}  // namespace
