// The sun's kept shadow map: still casters are drawn into it once and again only when
// they change; what moves is drawn over it every frame, and its shadow follows it.
#include "RenderFixture.h"

namespace {

class ShadowCacheTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        if (IsSkipped()) return;
        cam = &addCamera({0, 10, 0}, {90, 0, 0});
        addSun({60, 0, 0}, LightShadows::Soft);
        addShape("Plane", {0, 0, 0}, {1, 1, 1}, Vec3(3));
        render->quality().setShadows(2);
    }
    // The floor's brightness where a slab 3 m up at (x, z) throws its shadow (about 1.7 m
    // towards +Z, as in the shadow mode test).
    float underSlab(const ScreenPixels& p, float x, float z) {
        Vec3 s = cam->worldToScreenPoint({x, 0, z + 1.7f}, render->screenWidth(), render->screenHeight());
        int px = static_cast<int>(s.x), py = render->screenHeight() - 1 - static_cast<int>(s.y);
        return luminance(mean(p, px - 2, py - 2, px + 3, py + 3));
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.runFrame(1 / 60.f);
    }
    Camera* cam = nullptr;
};

TEST_F(ShadowCacheTest, StillCastersAreDrawnOnceAndAgainOnlyWhenOneStartsOrStopsMoving) {
    MeshRenderer& slab = addShape("Cube", {-2, 3, -2}, {1, 1, 1}, {1.5f, 0.2f, 1.5f});
    addShape("Cube", {2, 3, -2}, {1, 1, 1}, {1.5f, 0.2f, 1.5f});
    frame();
    const FrameStats& s = render->stats();
    EXPECT_TRUE(s.stillShadowsRedrawn) << "the first frame draws the kept map";
    EXPECT_EQ(s.movingShadowCasters, 0);
    frame();
    EXPECT_FALSE(s.stillShadowsRedrawn) << "nothing changed";
    EXPECT_EQ(s.shadowCasters, 3) << "the floor and the two slabs";

    // Moving: the slab leaves the kept map once and is drawn every frame over it.
    slab.transform().setPosition({-1.9f, 3, -2});
    frame();
    EXPECT_TRUE(s.stillShadowsRedrawn);
    EXPECT_EQ(s.movingShadowCasters, 1);
    for (int i = 0; i < 30; ++i) {
        slab.transform().setPosition({-1.9f + 0.01f * static_cast<float>(i), 3, -2});
        frame();
        EXPECT_FALSE(s.stillShadowsRedrawn) << "frame " << i << " of the move";
        EXPECT_EQ(s.movingShadowCasters, 1);
    }
    // Stopped: after a while it joins the kept map again, which is drawn once more.
    int redraws = 0;
    for (int i = 0; i < 200; ++i) {
        frame();
        redraws += s.stillShadowsRedrawn ? 1 : 0;
    }
    EXPECT_EQ(redraws, 1);
    EXPECT_EQ(s.movingShadowCasters, 0);

    // A still caster going away changes the kept map too.
    slab.gameObject().setActive(false);
    frame();
    EXPECT_TRUE(s.stillShadowsRedrawn);
    EXPECT_EQ(s.shadowCasters, 2);
}

TEST_F(ShadowCacheTest, AMovedPlatformsShadowFollowsItAndTheStillOnesStay) {
    MeshRenderer& platform = addShape("Cube", {-2, 3, -2}, {1, 1, 1}, {1.5f, 0.2f, 1.5f});
    addShape("Cube", {2, 3, -2}, {1, 1, 1}, {1.5f, 0.2f, 1.5f});
    ScreenPixels p = frame();
    float open = underSlab(p, 0, -2);
    EXPECT_LT(underSlab(p, -2, -2), open - 0.2f);
    EXPECT_LT(underSlab(p, 2, -2), open - 0.2f);
    // The platform slides to +Z 3 m over a few frames; the still slab is not drawn again.
    for (int i = 1; i <= 10; ++i) {
        platform.transform().setPosition({-2, 3, -2 + 0.3f * static_cast<float>(i)});
        p = frame();
    }
    EXPECT_NEAR(underSlab(p, -2, -2), open, 0.05f) << "no shadow left where it was";
    EXPECT_NEAR(underSlab(p, -2, -0.9f), open, 0.05f) << "nor where it passed";
    EXPECT_LT(underSlab(p, -2, 1), open - 0.2f) << "its shadow where it is";
    EXPECT_LT(underSlab(p, 2, -2), open - 0.2f) << "the still slab keeps its shadow";
    // Once it has stood still long enough to be in the kept map, the picture is the same.
    frames(200);
    ScreenPixels settled = frame();
    EXPECT_FALSE(render->stats().stillShadowsRedrawn);
    EXPECT_EQ(render->stats().movingShadowCasters, 0);
    EXPECT_NEAR(underSlab(settled, -2, 1), underSlab(p, -2, 1), 0.02f);
    EXPECT_NEAR(underSlab(settled, 2, -2), underSlab(p, 2, -2), 0.02f);
}

TEST_F(ShadowCacheTest, ACameraMovingFarGetsTheShadowsOfWhereItLooks) {
    addShape("Cube", {0, 3, -2}, {1, 1, 1}, {1.5f, 0.2f, 1.5f});
    addShape("Plane", {200, 0, 0}, {1, 1, 1}, Vec3(3));
    addShape("Cube", {200, 3, -2}, {1, 1, 1}, {1.5f, 0.2f, 1.5f});
    frames(3);
    // Small steps stay within the box's margin: the kept map stays.
    cam->transform().setPosition({0.5f, 10, 0});
    frame();
    EXPECT_FALSE(render->stats().stillShadowsRedrawn);
    cam->transform().setPosition({200, 10, 0});
    ScreenPixels p = frame();
    EXPECT_TRUE(render->stats().stillShadowsRedrawn);
    EXPECT_LT(underSlab(p, 200, -2), underSlab(p, 202, -2) - 0.2f);
}

}  // namespace
