// Level18 as a player meets it: moving platforms, pistons and spinning discs over the
// lava at night. The route waits at each dock for its platform's phase, so it finishes
// whatever the seed; a moving platform carries whoever stands on it round its circle; a
// fall ends in the lava. Pictures of its start and of the first ferry (the hardest
// spot) are taken by LevelPicturesPlayTest.cpp.
#include "game/level/LevelController.h"
#include "platform/render/RenderService.h"
#include "support/LevelShots.h"
#include "support/RouteFollower.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>

namespace {

float horizontal(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

// A player set down on the first ferry's platform is carried round with it (25 degrees
// a second on an arm of 4.5 m: 3.9 m of arc in two seconds) and stays on it, standing.
TEST(Level18Play, AMovingPlatformCarriesAPlayerStandingOnIt) {
    ScenePlay play("Level18", BR_ASSET_DIR, DisplaySetup{}, [](CommandLine& o) { o.seed = 12; });
    ASSERT_TRUE(play.loaded());
    play.seconds(0.5f);
    GameObject* p = play.engine().findWithTag("Player");
    GameObject* platform = play.find("Mechanisms/Ferry 1/Platform");
    ASSERT_NE(p, nullptr);
    ASSERT_NE(platform, nullptr);
    Vec3 start = platform->transform().position() + Vec3(0, 0.3f, 0);
    p->transform().setPosition(start);
    play.seconds(2.0f);
    Vec3 at = p->transform().position();
    Vec3 centre = platform->transform().position();
    EXPECT_GT(horizontal(at, start), 3.0f) << "the platform carried the player";
    EXPECT_LT(horizontal(at, centre), 0.6f) << "the player stays where it stood on the platform";
    EXPECT_NEAR(at.y, centre.y + 0.25f, 0.15f) << "standing on the platform's top";
    GameObject* over = play.find("Game UI/Canvas/Panel GameOver");
    EXPECT_TRUE(over && !over->activeInHierarchy());
}

// A step off the landing's side ends in the lava: its fall volume ends the run on the
// game-over panel long before the level's own, 10 m down.
TEST(Level18Play, AFallFromTheLandingEndsInTheLava) {
    ScenePlay play("Level18", BR_ASSET_DIR, DisplaySetup{}, [](CommandLine& o) { o.seed = 12; });
    ASSERT_TRUE(play.loaded());
    play.seconds(0.5f);
    GameObject* p = play.engine().findWithTag("Player");
    ASSERT_NE(p, nullptr);
    p->transform().setPosition(Vec3(3.5f, 1.05f, 12));
    RouteFollower follower(play, [&] { return p; });
    follower.follow({{{7.5f, 0, 12}, false, 0.5f}}, 3);
    GameObject* over = play.find("Game UI/Canvas/Panel GameOver");
    ASSERT_NE(over, nullptr);
    for (int f = 0; f < 300 && !over->activeInHierarchy(); ++f) play.frames(1);
    EXPECT_TRUE(over->activeInHierarchy()) << "the game-over panel";
    EXPECT_GT(p->transform().position().y, -4.0f) << "ended in the lava, not 10 m down at the level's fall volume";
}

// The safe way rides both ferries and passes the pistons, waiting for each one's phase;
// the faster one leaves the first ferry early and skips the second. With any seed each
// reaches the completion panel without a death, having stood on the ferries it rides.
struct Run {
    const char* route;
    int seed;
    bool ridesSecondFerry;
};

void PrintTo(const Run& r, std::ostream* out) { *out << r.route << " with seed " << r.seed; }

// "SafeWithSeed12", "FastWithSeed3"...
std::string runName(const testing::TestParamInfo<Run>& i) {
    bool fast = std::string_view(i.param.route).find(".fast.") != std::string_view::npos;
    return std::string(fast ? "Fast" : "Safe") + "WithSeed" + std::to_string(i.param.seed);
}

class Level18Runs : public testing::TestWithParam<Run> {};

TEST_P(Level18Runs, TheRouteWaitsForThePlatformsAndFinishesWithoutADeath) {
    int seed = GetParam().seed;
    ScenePlay play("Level18", BR_ASSET_DIR, DisplaySetup{}, levelRunOptions(seed));
    ASSERT_TRUE(play.loaded());
    auto* level = play.find("Game/LevelController")->getComponent<LevelController>();
    play.seconds(0.5f);
    EXPECT_EQ(level->TotalButtons, 6);
    GameObject* ferries[] = {play.find("Mechanisms/Ferry 1/Platform"), play.find("Mechanisms/Ferry 2/Platform")};
    ASSERT_TRUE(ferries[0] && ferries[1]);
    bool rode[2] = {false, false};
    // A fall into the lava, or a piston's shove into it, ends the run on the game-over panel.
    GameObject* over = play.find("Game UI/Canvas/Panel GameOver");
    ASSERT_NE(over, nullptr);
    bool alive = true;
    RouteFollower follower(play, [&] { return play.engine().findWithTag("Player"); });
    follower.follow(loadRoute(levelRoute(GetParam().route)), 150, [&] {
        GameObject* p = play.engine().findWithTag("Player");
        for (int i = 0; i < 2; ++i) {
            Vec3 c = ferries[i]->transform().position();
            if (horizontal(p->transform().position(), c) < 0.9f && std::abs(p->transform().position().y - c.y - 0.25f) < 0.2f)
                rode[i] = true;
        }
        alive = alive && !over->activeInHierarchy();
        return level->isFinish;
    });
    play.seconds(0.5f);
    ASSERT_TRUE(level->isFinish) << GetParam().route << ", seed " << seed << ": reached " << follower.reached() << " waypoints, "
                                 << level->ButtonsTouch << " buttons";
    EXPECT_TRUE(alive);
    EXPECT_TRUE(rode[0]) << "stood on the first ferry";
    EXPECT_EQ(rode[1], GetParam().ridesSecondFerry) << "stood on the second ferry";
}

INSTANTIATE_TEST_SUITE_P(Ways, Level18Runs,
                         testing::Values(Run{"Level18.route.json", 12, true}, Run{"Level18.route.json", 3, true},
                                         Run{"Level18.route.json", 7, true}, Run{"Level18.fast.route.json", 12, false},
                                         Run{"Level18.fast.route.json", 3, false}, Run{"Level18.fast.route.json", 7, false}),
                         runName);

}  // namespace
