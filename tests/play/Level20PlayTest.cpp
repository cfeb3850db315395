// Level20 as a player meets it: a stepped tower climbed with jump pads, trampolines and
// a catwalk of pistons, each stage standing on a wider one, so a slip costs a stage and
// not the level. Pictures of its start, the catwalk and the view from the spire are
// taken by LevelPicturesPlayTest.cpp.
#include "game/level/LevelController.h"
#include "game/player/SimpleCharacterControl.h"
#include "support/LevelShots.h"
#include "support/RouteFollower.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

GameObject* player(ScenePlay& play) { return play.engine().findWithTag("Player"); }

// The route climbs to the completion panel without a death, and really rises: the last
// button stands more than 15 m above the first, and every button higher than the one
// before it.
TEST(Level20Play, TheRouteClimbsTheTowerToTheSpire) {
    ScenePlay play("Level20", BR_ASSET_DIR, DisplaySetup{}, levelRunOptions());
    ASSERT_TRUE(play.loaded());
    auto* level = play.find("Game/LevelController")->getComponent<LevelController>();
    play.seconds(0.5f);
    EXPECT_EQ(level->TotalButtons, 7);
    std::vector<float> heights;
    for (int i = 1; i <= 7; ++i) {
        GameObject* b = play.find("ButtonsCollection/Button " + std::to_string(i));
        ASSERT_NE(b, nullptr) << i;
        heights.push_back(b->transform().position().y);
    }
    for (size_t i = 1; i < heights.size(); ++i) EXPECT_GT(heights[i], heights[i - 1]) << "button " << i + 1;
    EXPECT_GT(heights.back() - heights.front(), 15.0f);

    RouteFollower follower(play, [&] { return player(play); });
    bool alive = true;
    float highest = 0;
    follower.follow(loadRoute(levelRoute("Level20.route.json")), 120, [&] {
        GameObject* p = player(play);
        alive = alive && p->getComponent<SimpleCharacterControl>()->Life;
        highest = std::max(highest, p->transform().position().y);
        return level->isFinish || !alive;
    });
    play.seconds(0.5f);
    ASSERT_TRUE(level->isFinish) << "reached " << follower.reached() << " waypoints, " << level->ButtonsTouch << " buttons";
    EXPECT_TRUE(alive);
    EXPECT_GT(highest, 18.4f) << "the spire's top";
}

// Standing in front of the catwalk's first piston as its head comes out shoves the
// player off the catwalk onto the third stage below: a stage lost, not the level.
TEST(Level20Play, APistonShovesThePlayerOnlyDownToTheStageBelow) {
    ScenePlay play("Level20", BR_ASSET_DIR, DisplaySetup{}, [](CommandLine& o) { o.seed = 12; });
    ASSERT_TRUE(play.loaded());
    play.seconds(0.2f);
    player(play)->transform().setPosition(Vec3(1.8f, 12.55f, 49));
    float lowest = 20, furthest = 0;
    for (int f = 0; f < 6 * 60; ++f) {
        play.frames(1);
        Vec3 at = player(play)->transform().position();
        lowest = std::min(lowest, at.y);
        furthest = std::max(furthest, at.x);
    }
    Vec3 at = player(play)->transform().position();
    EXPECT_GT(furthest, 3.2f) << "shoved past the catwalk's edge (x 3)";
    EXPECT_NEAR(at.y, 10.0f, 0.2f) << "caught by the third stage";
    EXPECT_GT(lowest, 9.8f);
    EXPECT_TRUE(player(play)->getComponent<SimpleCharacterControl>()->Life);
}

// Running off a stage's side and letting go lands on the stage under it, alive: a slip
// costs a stage, not the level.
TEST(Level20Play, ASlipOffAStageLandsOnTheStageBelow) {
    struct Slip {
        const char* stage;
        Vec3 from;
        float edgeX;     // the side run off
        float caughtAt;  // the top of the stage below
    };
    const Slip slips[] = {{"First Stage", {17, 2.55f, 14}, 20, 0},   {"Second Stage", {14, 5.05f, 26}, 17, 2.5f},
                          {"Third Stage", {-7, 10.05f, 38}, -10, 5}, {"Catwalk", {1.0f, 12.55f, 46.5f}, 3, 10},
                          {"Crown", {-3, 16.05f, 72}, -6, 10},       {"Spire", {0, 18.55f, 84}, 3, 16}};
    for (const Slip& slip : slips) {
        ScenePlay play("Level20", BR_ASSET_DIR, DisplaySetup{}, [](CommandLine& o) { o.seed = 12; });
        ASSERT_TRUE(play.loaded());
        play.seconds(0.2f);
        player(play)->transform().setPosition(slip.from);
        play.seconds(0.3f);
        RouteFollower follower(play, [&] { return player(play); });
        // Running at the edge and letting go as the feet pass it.
        float past = slip.edgeX > slip.from.x ? 0.4f : -0.4f;
        follower.follow({{Vec3(slip.edgeX + past, slip.from.y, slip.from.z), false, 0.3f}}, 3);
        play.seconds(2.5f);
        GameObject* p = player(play);
        EXPECT_NEAR(p->transform().position().y, slip.caughtAt, 0.2f) << "off the " << slip.stage;
        EXPECT_TRUE(p->getComponent<SimpleCharacterControl>()->Life) << "off the " << slip.stage;
    }
}

}  // namespace
