// The night levels' lamps as a player sees them with the first-run options: the floor
// round a lamp's foot is lit but never washed out to white (the lamps of Level10 once
// turned it white), and the lamp's head glows brighter than the floor it lights.
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/RenderService.h"
#include "support/LevelShots.h"
#include "support/ParamName.h"
#include "support/ScenePlay.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace {

constexpr int kWidth = 320, kHeight = 180;

// The brightest channel of the floor's middle sample at most: above it a pale floor reads
// as white.
constexpr float kWashedOut = 0.9f;

float brightest(const Color& c) { return std::max({c.r, c.g, c.b}); }

class NightLampsPlay : public ::testing::TestWithParam<const char*> {};

TEST_P(NightLampsPlay, TheFloorUnderALampIsLitNotWashedOut) {
    ScenePlay play{GetParam(), BR_ASSET_DIR, DisplaySetup{DisplaySetup::Kind::Offscreen, kWidth, kHeight}, levelRunOptions()};
    ASSERT_TRUE(play.loaded());
    play.seconds(1.0f);
    Camera* camera = Camera::main(play.engine());
    ASSERT_NE(camera, nullptr);
    Vec3 eye = camera->transform().position();
    ScreenPixels picture = play.engine().services().get<RenderService>().readScreen();

    // A lamp is a group at the floor's top with a point light and a glowing globe.
    struct Lamp {
        std::string name;
        Vec3 foot, globe;
    };
    std::vector<Lamp> lamps;
    for (GameObject* root : play.engine().activeScene().roots())
        root->visit([&](GameObject& o) {
            auto* light = o.getComponent<Light>();
            Transform* group = o.transform().parent();
            if (light && light->type == LightType::Point && group && group->find("Globe"))
                lamps.push_back({group->gameObject().name(), group->position(), group->find("Globe")->position()});
            return true;
        });
    ASSERT_FALSE(lamps.empty());

    int seen = 0;
    for (const Lamp& lamp : lamps) {
        Vec3 toEye = eye - lamp.foot;
        toEye.y = 0;
        if (glm::length(toEye) > 16.f) continue;
        // The floor round the lamp's foot, out to 2.5 m (past its plinth), where it is
        // drawn in the picture; the middle of those samples, so the odd sign or body in
        // front of the floor does not decide.
        std::vector<float> pool;
        for (float r = 0.5f; r <= 2.51f; r += 0.5f)
            for (int k = 0; k < 12; ++k) {
                float a = static_cast<float>(k) * 0.5236f;
                Vec3 s = camera->worldToScreenPoint(lamp.foot + Vec3(std::sin(a), 0, std::cos(a)) * r, kWidth, kHeight);
                if (s.z <= 0 || s.x < 0 || s.x >= kWidth || s.y < 0 || s.y >= kHeight) continue;
                pool.push_back(brightest(picture.at(static_cast<int>(s.x), kHeight - 1 - static_cast<int>(s.y))));
            }
        if (pool.size() < 8) continue;
        std::nth_element(pool.begin(), pool.begin() + static_cast<long>(pool.size() / 2), pool.end());
        float lit = pool[pool.size() / 2];
        ++seen;
        EXPECT_LT(lit, kWashedOut) << GetParam() << ": the floor round " << lamp.name << "'s foot";
        Vec3 g = camera->worldToScreenPoint(lamp.globe, kWidth, kHeight);
        if (g.z > 0 && g.x >= 0 && g.x < kWidth && g.y >= 0 && g.y < kHeight) {
            Color head = picture.at(static_cast<int>(g.x), kHeight - 1 - static_cast<int>(g.y));
            EXPECT_GT(brightest(head), lit) << GetParam() << ": " << lamp.name << "'s head glows brighter than its floor";
        }
    }
    EXPECT_GE(seen, 1) << "lamps near enough to look at from the start";
}

INSTANTIATE_TEST_SUITE_P(NightLevels, NightLampsPlay, ::testing::Values("Level10", "Level16", "Level18"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
