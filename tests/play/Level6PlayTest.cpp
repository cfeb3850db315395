// Level6 as a player meets it: jump pads lift the player up walls no jump climbs, and
// the side stone's pad throws it far over a gap. The route stays clear of the spikes
// and lands on the terrace only by the pad. Pictures of its start and of the side pad
// are taken by LevelPicturesPlayTest.cpp.
#include "game/level/LevelController.h"
#include "game/player/SimpleCharacterControl.h"
#include "platform/render/RenderService.h"
#include "support/LevelShots.h"
#include "support/RouteFollower.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace {

TEST(Level6Play, ThePadsLiftThePlayerOntoTheTerraceAndTheDeckAndTheLevelIsFinished) {
    ScenePlay play("Level6", BR_ASSET_DIR, DisplaySetup{}, levelRunOptions());
    ASSERT_TRUE(play.loaded());
    auto* level = play.find("Game/LevelController")->getComponent<LevelController>();
    play.seconds(0.5f);
    EXPECT_EQ(level->TotalButtons, 6);
    RouteFollower follower(play, [&] { return play.engine().findWithTag("Player"); });
    bool alive = true;
    float highest = 0;
    follower.follow(loadRoute(levelRoute("Level6.route.json")), 120, [&] {
        GameObject* p = play.engine().findWithTag("Player");
        highest = std::max(highest, p->transform().position().y);
        if (!level->isFinish) alive = alive && p->getComponent<SimpleCharacterControl>()->enabled();  // the finish stops it too
        return level->isFinish;
    });
    play.seconds(0.5f);
    ASSERT_TRUE(level->isFinish) << "reached " << follower.reached() << " waypoints, " << level->ButtonsTouch << " buttons";
    EXPECT_TRUE(alive) << "a spike stopped the character";
    EXPECT_GT(highest, 3.5f + 1.0f) << "a pad throws higher than the upper deck";
}

// A plain jump from the yard does not reach the terrace: the pad is needed.
TEST(Level6Play, AJumpAloneDoesNotClimbTheTerrace) {
    ScenePlay play("Level6", BR_ASSET_DIR, DisplaySetup{}, [](CommandLine& o) { o.seed = 12; });
    ASSERT_TRUE(play.loaded());
    play.seconds(0.5f);
    GameObject* p = play.engine().findWithTag("Player");
    ASSERT_NE(p, nullptr);
    p->transform().setPosition(Vec3(-3, 0.05f, 14));
    play.seconds(0.3f);
    RouteFollower follower(play, [&] { return p; });
    float highest = 0;
    follower.follow({{{-3, 0, 16.5f}, true, 0.3f}, {{-3, 2.5f, 21}, false, 0.5f}}, 3, [&] {
        highest = std::max(highest, p->transform().position().y);
        return false;
    });
    play.seconds(1.0f);
    EXPECT_GT(highest, 1.0f) << "the character jumped";
    EXPECT_LT(p->transform().position().y, 1.0f) << "the terrace stands higher than a jump";
}

}  // namespace
