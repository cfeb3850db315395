// Level7 as a player meets it: spinning discs over the gaps carry whoever stands on
// them round their centre, and a turning plank bridges the gap after the terrace only
// while it lies along it, so the way over it is a matter of waiting for the moment.
// Pictures of its start and of the plank (the hardest spot) are taken by
// LevelPicturesPlayTest.cpp.
#include "game/level/LevelController.h"
#include "platform/render/RenderService.h"
#include "support/LevelShots.h"
#include "support/RouteFollower.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace {

float horizontal(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

// A player standing still off the first disc's centre goes round with it (30 degrees a
// second: a third of a turn in four seconds) at the same distance from the centre, and
// stays on it.
TEST(Level7Play, TheFirstDiscCarriesAPlayerStandingOnIt) {
    ScenePlay play("Level7", BR_ASSET_DIR, DisplaySetup{}, [](CommandLine& o) { o.seed = 12; });
    ASSERT_TRUE(play.loaded());
    play.seconds(0.5f);
    GameObject* p = play.engine().findWithTag("Player");
    ASSERT_NE(p, nullptr);
    const Vec3 centre(0, 1.0f, 19.5f);
    const Vec3 start(1.2f, 1.05f, 19.5f);
    p->transform().setPosition(start);
    play.seconds(4.0f);
    Vec3 at = p->transform().position();
    EXPECT_GT(at.y, 0.8f) << "the player fell off the disc";
    EXPECT_NEAR(horizontal(at, centre), 1.2f, 0.3f) << "the player keeps its distance from the centre";
    EXPECT_GT(horizontal(at, start), 1.5f) << "the disc carried the player round (a third of a turn is 2.1 m here)";
}

// The plank's pivot, and how far its tip is from it; the terrace's edge is 4.7 m short.
const Vec3 kPivot(0, 2.0f, 56.7f);
constexpr float kTip = 4.2f;
// It turns 10 degrees a second (level7 in tools/levelgen/gen_ladder.py): a whole turn.
constexpr float kTurnSeconds = 36.0f;

// The route's wait at the plank's head and its run over it, from the route file.
std::vector<Waypoint> overThePlank() {
    auto route = loadRoute(levelRoute("Level7.route.json"));
    auto wait = std::find_if(route.begin(), route.end(),
                             [](const Waypoint& w) { return w.waitFor == "Mechanisms/Plank/Tip" && w.orFor.size() == 1; });
    if (wait == route.end() || wait + 1 == route.end()) return {};
    return {*wait, *(wait + 1)};
}

bool gameOver(ScenePlay& play) {
    GameObject* over = play.find("Game UI/Canvas/Panel GameOver");
    return over && over->activeInHierarchy();
}

// Waiting at the plank's head for its moment, as the route does, gets the player over
// the gap onto the lookout whenever it arrives; running on while the plank lies across
// the gap drops the player into it.
TEST(Level7Play, ThePlankBridgesTheGapOnlyWhileItLiesAlongIt) {
    auto steps = overThePlank();
    ASSERT_EQ(steps.size(), 2u) << "the route waits for the plank's tip and runs over it";
    for (float arrival : {0.5f, 3.5f, 6.5f, 9.5f, 12.5f, 15.5f}) {  // over a half turn (18 s): any phase
        ScenePlay play("Level7", BR_ASSET_DIR, DisplaySetup{}, [](CommandLine& o) { o.seed = 12; });
        ASSERT_TRUE(play.loaded());
        play.seconds(arrival);
        GameObject* p = play.engine().findWithTag("Player");
        ASSERT_NE(p, nullptr);
        p->transform().setPosition(steps[0].at + Vec3(0, 0.05f, 0));
        RouteFollower follower(play, [&] { return play.engine().findWithTag("Player"); });
        EXPECT_TRUE(follower.follow(steps, kTurnSeconds / 2 + 6, [&] { return gameOver(play); })) << "arriving at " << arrival << " s";
        play.frames(30);
        Vec3 at = play.engine().findWithTag("Player")->transform().position();
        EXPECT_GT(at.z, 61.4f) << "on the lookout, arriving at " << arrival << " s";
        EXPECT_GT(at.y, 1.9f);
        EXPECT_FALSE(gameOver(play));
    }
    ScenePlay play("Level7", BR_ASSET_DIR, DisplaySetup{}, [](CommandLine& o) { o.seed = 12; });
    ASSERT_TRUE(play.loaded());
    play.seconds(0.5f);
    GameObject* p = play.engine().findWithTag("Player");
    ASSERT_NE(p, nullptr);
    p->transform().setPosition(steps[0].at + Vec3(0, 0.05f, 0));
    // Until the plank lies across the gap: its tip level with the pivot.
    GameObject* tip = play.find("Mechanisms/Plank/Tip");
    ASSERT_NE(tip, nullptr);
    int f = 0;
    const int turn = static_cast<int>(60 * kTurnSeconds);
    for (; f < turn && std::abs(tip->transform().position().z - kPivot.z) > 0.3f; ++f) play.frames(1);
    ASSERT_LT(f, turn) << "the plank turns";
    EXPECT_NEAR(horizontal(tip->transform().position(), kPivot), kTip, 0.1f);
    RouteFollower follower(play, [&] { return play.engine().findWithTag("Player"); });
    follower.follow({steps[1]}, 6, [&] { return gameOver(play); });
    EXPECT_TRUE(gameOver(play)) << "a run at the plank lying across the gap falls into it";
}

}  // namespace
