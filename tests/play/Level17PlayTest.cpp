// Level17 as a player meets it: the old fort, where a gate, a spike walk, a drawbridge,
// an inner gate and a spike ridge come one after another, each button opening the way
// on. Both ways reach the completion panel without a death with any seed, and each gate
// and the bridge opens only once its own button is pressed. Pictures of its start and
// of the spike ridge behind the inner gate (the hardest spot) are taken by
// LevelPicturesPlayTest.cpp.
#include "game/level/LevelController.h"
#include "game/mechanisms/Plataforma.h"
#include "game/player/SimpleCharacterControl.h"
#include "platform/render/RenderService.h"
#include "support/LevelShots.h"
#include "support/RouteFollower.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>

namespace {

// What opens on the way, the button (counted in the route's order) that opens it, and
// how it shows it is open: a gate's panel slides up from 1.25 m over its foot, a
// drawbridge's deck swings down from 5.7 m to the plaza's height.
struct Opening {
    const char* path;
    int button;
    float footY;
    bool slidesUp;  // false: comes down
};

const Opening kOpenings[] = {
    {"Mechanisms/Gate/Panel", 2, 0.0f, true},
    {"Mechanisms/Drawbridge/Hinge/Deck", 3, 0.5f, false},
    {"Mechanisms/Inner Gate/Panel", 4, 0.5f, true},
};

bool isOpen(const Opening& o, GameObject& g) {
    float y = g.transform().position().y - o.footY;
    return o.slidesUp ? y > 1.6f : y < 0.5f;
}

// Both ways (the safe one and the faster one over the high stones and the pillar), each
// with three seeds.
struct Run {
    const char* route;
    int seed;
};

void PrintTo(const Run& r, std::ostream* out) { *out << r.route << " with seed " << r.seed; }

// "SafeWithSeed12", "FastWithSeed3"...
std::string runName(const testing::TestParamInfo<Run>& i) {
    bool fast = std::string_view(i.param.route).find(".fast.") != std::string_view::npos;
    return std::string(fast ? "Fast" : "Safe") + "WithSeed" + std::to_string(i.param.seed);
}

class Level17Runs : public testing::TestWithParam<Run> {};

TEST_P(Level17Runs, EachWayOpensOnlyAfterItsButtonAndTheRouteFinishesWithoutADeath) {
    int seed = GetParam().seed;
    ScenePlay play("Level17", BR_ASSET_DIR, DisplaySetup{}, levelRunOptions(seed));
    ASSERT_TRUE(play.loaded());
    auto* level = play.find("Game/LevelController")->getComponent<LevelController>();
    // A gate plays its shutting clip from the first frame (0.8 s), a bridge its raising one.
    play.seconds(1.5f);
    EXPECT_EQ(level->TotalButtons, 5);
    GameObject* parts[3];
    int openedAfter[3] = {-1, -1, -1};  // the buttons pressed when each was first seen open
    for (int i = 0; i < 3; ++i) {
        parts[i] = play.find(kOpenings[i].path);
        ASSERT_NE(parts[i], nullptr) << kOpenings[i].path;
        EXPECT_FALSE(isOpen(kOpenings[i], *parts[i])) << kOpenings[i].path << " is shut at the start";
    }
    // A spike or a fall ends the run on the game-over panel.
    GameObject* over = play.find("Game UI/Canvas/Panel GameOver");
    ASSERT_NE(over, nullptr);
    bool alive = true;
    RouteFollower follower(play, [&] { return play.engine().findWithTag("Player"); });
    follower.follow(loadRoute(levelRoute(GetParam().route)), 120, [&] {
        for (int i = 0; i < 3; ++i)
            if (openedAfter[i] < 0 && isOpen(kOpenings[i], *parts[i])) openedAfter[i] = level->ButtonsTouch;
        alive = alive && !over->activeInHierarchy();
        return level->isFinish;
    });
    play.seconds(0.5f);
    ASSERT_TRUE(level->isFinish) << GetParam().route << ", seed " << seed << ": reached " << follower.reached() << " waypoints, "
                                 << level->ButtonsTouch << " buttons";
    EXPECT_TRUE(alive) << "no death on the route";
    for (int i = 0; i < 3; ++i) EXPECT_EQ(openedAfter[i], kOpenings[i].button) << kOpenings[i].path << " opened after its own button";
}

INSTANTIATE_TEST_SUITE_P(Ways, Level17Runs,
                         testing::Values(Run{"Level17.route.json", 12}, Run{"Level17.route.json", 3}, Run{"Level17.route.json", 7},
                                         Run{"Level17.fast.route.json", 12}, Run{"Level17.fast.route.json", 3},
                                         Run{"Level17.fast.route.json", 7}),
                         runName);

// Running at the spike walk the moment its first trap's spikes rise ends on the
// game-over panel: the traps are what the route waits for.
TEST(Level17Play, RunningIntoRisingSpikesEndsTheRun) {
    ScenePlay play("Level17", BR_ASSET_DIR, DisplaySetup{}, [](CommandLine& o) { o.seed = 12; });
    ASSERT_TRUE(play.loaded());
    play.seconds(0.5f);
    GameObject* p = play.engine().findWithTag("Player");
    ASSERT_NE(p, nullptr);
    p->transform().setPosition(Vec3(-3, 0.05f, 29.5f));
    GameObject* spikes = play.find("Mechanisms/Spikes A/Spikes");
    ASSERT_NE(spikes, nullptr);
    // Until the spikes have just started up.
    bool wasDown = false;
    for (int f = 0; f < 600; ++f) {
        bool down = spikes->transform().position().y < -0.4f;
        if (wasDown && !down) break;
        wasDown = down;
        play.frames(1);
    }
    RouteFollower follower(play, [&] { return p; });
    GameObject* over = play.find("Game UI/Canvas/Panel GameOver");
    ASSERT_NE(over, nullptr);
    follower.follow({{{-3, 0, 35}, false, 0.3f}}, 3, [&] { return over->activeInHierarchy(); });
    EXPECT_TRUE(over->activeInHierarchy()) << "the game-over panel";
    EXPECT_FALSE(p->getComponent<SimpleCharacterControl>()->enabled()) << "the spikes stopped the character";
    EXPECT_GT(p->transform().position().y, -0.5f) << "killed on the walk, not by a fall";
    EXPECT_LT(p->transform().position().z, 34.0f) << "stopped at the first trap";
}

}  // namespace
