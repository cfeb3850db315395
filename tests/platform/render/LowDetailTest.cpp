// A round mesh small on screen is drawn with its coarse version; near, with the full one.
#include "RenderFixture.h"

namespace {

class LowDetailTest : public RenderFixture {};

TEST_F(LowDetailTest, ASphereFarAwayDrawsItsCoarseVersion) {
    addCamera({0, 0, 0});
    MeshRenderer& sphere = addShape("Sphere", {0, 0, 2}, Color::white());
    const auto& full = sphere.filter()->sharedMesh()->triangles();
    const auto& coarse = sphere.filter()->sharedMesh()->lowDetail()->triangles();
    frame();
    EXPECT_EQ(render->stats().triangles, static_cast<int>(full.size() / 3)) << "near: the full mesh";
    sphere.transform().setPosition({0, 0, 60});
    frame();
    EXPECT_EQ(render->stats().triangles, static_cast<int>(coarse.size() / 3)) << "far: the coarse one";
    EXPECT_TRUE(sphere.isVisible());
}

}  // namespace
