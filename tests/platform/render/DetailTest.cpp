// Material kinds on boxes: the detail maps' grain, the edge band that keeps a thin line at
// any box size, and the low corners' baked occlusion.
#include "RenderFixture.h"

#include <cmath>

namespace {

class DetailTest : public RenderFixture {
protected:
    // A box drawn unlit in a flat grey, so only the detail shades it.
    MeshRenderer& box(Vec3 position, Vec3 scale, DetailKind kind) {
        MeshRenderer& r = addShape("Cube", position, {0.7f, 0.7f, 0.7f}, scale);
        r.material().kind = MaterialKind::Unlit;
        r.detail = kind;
        return r;
    }
    static float spread(const ScreenPixels& p, int x0, int y0, int x1, int y1) {
        double sum = 0, sq = 0;
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                double l = luminance(p.at(x, y));
                sum += l;
                sq += l * l;
                ++n;
            }
        double m = sum / n;
        return static_cast<float>(std::sqrt(std::max(0.0, sq / n - m * m)));
    }
};

TEST_F(DetailTest, AKindGivesTheTopOfABoxGrainThatAPlainBoxHasNot) {
    // Seen from straight above: the box's top fills the middle of the view.
    addCamera({0, 3, 0}, {90, 0, 0});
    MeshRenderer& r = box({0, 0, 0}, {4, 1, 4}, DetailKind::None);
    float plain = spread(frame(), 50, 30, 110, 90);
    for (DetailKind kind : {DetailKind::Grass, DetailKind::Sand, DetailKind::Stone, DetailKind::Wood}) {
        r.detail = kind;
        float grained = spread(frame(), 50, 30, 110, 90);
        EXPECT_GT(grained, plain + 0.01f) << "kind " << static_cast<int>(kind);
    }
    EXPECT_LT(plain, 0.004f);
}

struct BandCase {
    float height;  // the box's height; its top edge stays in the same place
};

class EdgeBandTest : public DetailTest, public ::testing::WithParamInterface<BandCase> {};

TEST_P(EdgeBandTest, ASideDarkensWithinAFewCentimetresOfItsTopEdgeAtAnyBoxSize) {
    // Facing the box's side from 1 m, its top edge 0.3 m above the eye: some 100 pixels
    // a metre.
    Camera& cam = addCamera({0, 0, -1});
    float h = GetParam().height;
    box({0, 0.3f - h / 2, 0.5f}, {1, h, 1}, DetailKind::Sand);
    ScreenPixels p = frame();
    Vec3 edge = cam.worldToScreenPoint({0, 0.3f, 0}, p.width, p.height);
    int row = p.height - 1 - static_cast<int>(edge.y);
    ASSERT_GT(row, 2);
    float atEdge = luminance(mean(p, 60, row + 1, 100, row + 4));    // 1 to 4 cm below the edge
    float inside = luminance(mean(p, 60, row + 14, 100, row + 20));  // 14 to 20 cm below
    float middle = luminance(mean(p, 60, row + 35, 100, row + 50));
    EXPECT_LT(atEdge, middle * 0.9f) << "a dark band along the edge";
    EXPECT_NEAR(inside, middle, middle * 0.06f) << "and a thin one, whatever the box's size";
}

INSTANTIATE_TEST_SUITE_P(Heights, EdgeBandTest, ::testing::Values(BandCase{1}, BandCase{4}));

TEST_F(DetailTest, OccludedLowCornersDarkenTheFootOfASide) {
    // The box's foot 0.3 m below the eye: which corners are shut in decides which end of
    // the side darkens.
    Camera& cam = addCamera({0, 0, -1.2f});
    MeshRenderer& r = box({0, 0.2f, 0.5f}, {1, 1, 1}, DetailKind::Sand);
    Vec3 foot = cam.worldToScreenPoint({0, -0.3f, 0}, 160, 120);
    int row = 120 - 1 - static_cast<int>(foot.y);
    ASSERT_LT(row, 115);
    auto footAndWaist = [&](int x0, int x1) {
        ScreenPixels p = frame();
        return std::pair{luminance(mean(p, x0, row - 12, x1, row - 4)), luminance(mean(p, x0, row - 60, x1, row - 50))};
    };
    auto [openFoot, openWaist] = footAndWaist(40, 120);
    EXPECT_NEAR(openFoot, openWaist, openWaist * 0.06f);
    // The near face's two corners (-z) on the left (-x) shut in, the right open.
    r.occlusion = {1, 0, 1, 0};
    auto [leftFoot, leftWaist] = footAndWaist(45, 60);
    auto [rightFoot, rightWaist] = footAndWaist(100, 115);
    EXPECT_LT(leftFoot, leftWaist * 0.8f);
    EXPECT_GT(rightFoot, leftFoot * 1.15f);
}

}  // namespace
