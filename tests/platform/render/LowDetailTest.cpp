// A round mesh small on screen is drawn with a coarser version; near, with the full one;
// and the coarse versions look the same where they take over.
#include "RenderFixture.h"

#include <cmath>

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
    EXPECT_LT(render->stats().triangles, static_cast<int>(coarse.size() / 3)) << "far: a coarser one";
    EXPECT_TRUE(sphere.isVisible());
}

// Each built-in round mesh, at distances either side of where each coarser version takes
// over, draws fewer triangles the farther it is, and no version is ever skipped.
TEST_F(LowDetailTest, EachCoarserVersionTakesOverFartherAway) {
    addCamera({0, 0, 0});
    MeshRenderer& shape = addShape("Sphere", {0, 0, 2}, Color::white());
    for (const char* name : {"Sphere", "Capsule"}) {
        SCOPED_TRACE(name);
        shape.filter()->setMesh(builtinMesh(name));
        std::vector<int> levels;
        for (const Mesh* m = shape.filter()->sharedMesh(); m; m = m->lowDetail().get())
            levels.push_back(static_cast<int>(m->triangles().size() / 3));
        ASSERT_EQ(levels.size(), 3u) << "full, coarse, coarsest";
        std::vector<int> seen;
        for (float z = 2; z < 400; z *= 1.15f) {
            shape.transform().setPosition({0, 0, z});
            frame();
            int t = render->stats().triangles;
            if (seen.empty() || seen.back() != t) seen.push_back(t);
        }
        EXPECT_EQ(seen, levels);
    }
}

// Where a coarser version takes over, at 1280 x 720, the picture is the one the full mesh
// draws there: no popping.
class LowDetailLookTest : public RenderFixture {
protected:
    LowDetailLookTest() : RenderFixture(RenderTarget::offscreen(1280, 720)) {}
};

TEST_F(LowDetailLookTest, TheCoarseVersionsLookLikeTheFullMeshWhereTheyTakeOver) {
    addCamera({0, 0, 0});
    addSun({50, -30, 0});
    float halfHeight = std::tan(glm::radians(60.f) * 0.5f);
    float below = render->quality().preset().lowDetailBelow;
    MeshRenderer& shape = addShape("Sphere", {0, 0, 2}, Color{0.9f, 0.5f, 0.2f, 1});
    for (const char* name : {"Sphere", "Capsule"}) {
        SCOPED_TRACE(name);
        std::shared_ptr<Mesh> lod = builtinMesh(name);
        auto full = std::make_shared<Mesh>(*lod);
        full->setLowDetail(nullptr);
        float size = glm::length(lod->bounds().extents);
        // Just beyond each switch, where the coarser version is at its largest.
        for (float at : {below, below * 0.4f}) {
            float z = size / (at * halfHeight) * 1.01f;
            shape.transform().setPosition({0, 0, z});
            shape.filter()->setMesh(lod);
            frame();
            int coarse = render->stats().triangles;
            ScreenPixels a = frame();
            shape.filter()->setMesh(full);
            frame();
            ASSERT_GT(render->stats().triangles, coarse) << "the coarse version was drawn at " << z;
            ScreenPixels b = frame();
            int differ = 0, covered = 0;
            for (int y = 0; y < 720; ++y)
                for (int x = 0; x < 1280; ++x) {
                    Color p = a.at(x, y), q = b.at(x, y);
                    if (luminance(q) > 0.02f) ++covered;
                    float d = std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
                    if (d > 0.1f) ++differ;
                }
            EXPECT_GT(covered, 40) << "the shape is on the screen at " << z;
            EXPECT_LE(differ, covered / 20 + 2) << "pixels that change by more than a tenth at " << z << " of " << covered;
        }
    }
}

}  // namespace
