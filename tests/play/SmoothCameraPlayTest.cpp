#include "platform/render/Camera.h"
#include "support/ScenePlay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kScreenW = 1280;
constexpr int kScreenH = 720;

// Where the middle of the character shows on a 1280 x 720 screen, as the renderer draws
// it this frame.
Vec2 screenPoint(Engine& engine) {
    GameObject* player = engine.findWithTag("Player");
    Camera* cam = Camera::main(engine);
    if (!player || !cam) return Vec2(0);
    Vec3 middle = player->transform().drawnPosition() + Vec3(0, 0.8f, 0);
    Mat4 view = cam->drawnViewMatrix();
    Vec4 clip = cam->projectionMatrix(static_cast<float>(kScreenW) / kScreenH) * view * Vec4(middle, 1);
    Vec2 ndc = Vec2(clip) / clip.w;
    return {(ndc.x * 0.5f + 0.5f) * kScreenW, (0.5f - ndc.y * 0.5f) * kScreenH};
}

struct Spread {
    float x = 0, y = 0;
    float worst() const { return std::max(x, y); }
};

// Runs the playground's character sideways at full speed with the camera following, and
// measures how much the frame-to-frame change of its screen position varies (pixels): 0
// means it moves by the same amount every frame.
Spread runningSpread(float frameTime) {
    ScenePlay play("Playground");
    EXPECT_TRUE(play.loaded());
    play.setFrameTime(frameTime);
    play.script("0 pad connect 0\n0.5 pad axis 0 leftx -1\n");
    play.seconds(3.0f);  // the run and the camera settle
    std::vector<Vec2> points;
    for (int i = 0, n = static_cast<int>(1.5f / frameTime); i < n; ++i) {
        play.frames(1);
        points.push_back(screenPoint(play.engine()));
    }
    Vec2 lo(1e9f), hi(-1e9f);
    for (size_t i = 1; i < points.size(); ++i) {
        Vec2 d = points[i] - points[i - 1];
        lo = glm::min(lo, d);
        hi = glm::max(hi, d);
    }
    EXPECT_LT(play.engine().findWithTag("Player")->transform().position().x, -15.0f) << "the character ran";
    return {hi.x - lo.x, hi.y - lo.y};
}

class SmoothCamera : public testing::TestWithParam<int> {};

TEST_P(SmoothCamera, TheRunningCharacterMovesEvenlyOnScreen) {
    float frameTime = 1.0f / static_cast<float>(GetParam());
    Spread drawn = runningSpread(frameTime);
    std::printf("%d Hz: frame-to-frame spread of the character's screen position %.2f px\n", GetParam(), drawn.worst());
    EXPECT_LT(drawn.worst(), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(DisplayRates, SmoothCamera, testing::Values(60, 144),
                         [](const testing::TestParamInfo<int>& i) { return std::to_string(i.param) + "Hz"; });

}  // namespace
