// Culling and visibility without a GPU: what the water relies on to skip its work.
#include "RenderFixture.h"

namespace {

// Visibility is worked out without drawing, so these tests run without a GPU.
class VisibilityTest : public NullRenderFixture {};

TEST_F(VisibilityTest, ARendererIsVisibleOnlyInsideSomeCamerasView) {
    Camera& cam = addCamera({0, 0, -10});
    MeshRenderer& ahead = addShape("Cube", {0, 0, 0}, {1, 1, 1});
    // The camera at z = -10 looks along +Z, so z = -20 is behind it; the next cube is ahead but
    // past the default far plane.
    MeshRenderer& behind = addShape("Cube", {0, 0, -20}, {1, 1, 1});
    MeshRenderer& beyondFar = addShape("Cube", {0, 0, 2000}, {1, 1, 1});
    engine.runFrame(1 / 60.f);
    EXPECT_FALSE(render->hasGpu());
    EXPECT_TRUE(ahead.isVisible());
    EXPECT_FALSE(behind.isVisible());
    EXPECT_FALSE(beyondFar.isVisible());

    cam.setEnabled(false);
    // isVisible() answers for the last frame run, so another frame is needed before the disabled
    // camera counts.
    engine.runFrame(1 / 60.f);
    EXPECT_FALSE(ahead.isVisible());
}

TEST_F(VisibilityTest, TheFarClippingDistanceCutsTheView) {
    Camera& cam = addCamera({0, 0, -10});
    MeshRenderer& box = addShape("Cube", {0, 0, 0}, {1, 1, 1});
    // The view now ends at z = -8, well short of the box's front at z = -0.5. A far plane of 34.02
    // reaches z = 24.02 and takes it in.
    cam.farClipPlane = 2;
    engine.runFrame(1 / 60.f);
    EXPECT_FALSE(box.isVisible());
    cam.farClipPlane = 34.02f;
    engine.runFrame(1 / 60.f);
    EXPECT_TRUE(box.isVisible());
}

TEST_F(VisibilityTest, CamerasDrawInDepthOrderAndTheMainOneIsTagged) {
    Camera& main = addCamera({0, 0, 0});
    GameObject& o = engine.activeScene().createObject("Level End Camera");
    Camera& end = o.addComponent<Camera>();
    // The lower depth puts this camera first although it was added second.
    end.depth = -1;
    EXPECT_EQ(Camera::main(engine), &main);
    auto order = render->camerasInOrder();
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(order[0], &end);
    main.setEnabled(false);
    // The other camera is still enabled but has no main tag, so it doesn't step in.
    EXPECT_EQ(Camera::main(engine), nullptr);
}

TEST_F(VisibilityTest, CameraAxesFollowTheGamesFrame) {
    Camera& cam = addCamera({0, 0, 0}, {0, 90, 0});
    // Turned 90 degrees about Y, a left-handed camera looks along +X.
    Vec3 p = cam.worldToScreenPoint({5, 0, 0}, 100, 100);
    // A point straight ahead lands in the middle of the 100 × 100 screen, and z holds its distance
    // of 5 along the view.
    EXPECT_NEAR(p.x, 50, 0.5);
    EXPECT_NEAR(p.y, 50, 0.5);
    EXPECT_NEAR(p.z, 5, 1e-3);
    Vec3 right = cam.worldToScreenPoint({5, 0, -1}, 100, 100);
    EXPECT_GT(right.x, 50) << "-Z is to the right when looking along +X";
    // The way back: the screen's centre must give a ray along +X, matching the projection above.
    Ray r = cam.screenPointToRay({50, 50}, 100, 100);
    EXPECT_NEAR(r.direction.x, 1, 1e-4);
}

}  // namespace
