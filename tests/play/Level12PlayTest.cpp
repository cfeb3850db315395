// Level12 as a player meets it: wanderers in walled pens that get in the way of the
// buttons and never hurt. Pictures of its start and of the yard are taken by
// LevelPicturesPlayTest.cpp.
#include "game/level/LevelController.h"
#include "game/player/SimpleCharacterControl.h"
#include "platform/render/RenderService.h"
#include "support/LevelShots.h"
#include "support/RouteFollower.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

TEST(Level12Play, TheWanderersGetInTheWayButNeverHurtAndTheLevelIsFinished) {
    ScenePlay play("Level12", BR_ASSET_DIR, DisplaySetup{}, levelRunOptions());
    ASSERT_TRUE(play.loaded());
    auto* level = play.find("Game/LevelController")->getComponent<LevelController>();
    play.seconds(0.5f);
    EXPECT_EQ(level->TotalButtons, 9);
    auto wanderers = play.engine().activeScene().findAllWithTag("Enemy");
    ASSERT_EQ(wanderers.size(), 5u);

    RouteFollower follower(play, [&] { return play.engine().findWithTag("Player"); });
    float closest = 1e9f;
    bool alive = true;
    follower.follow(loadRoute(levelRoute("Level12.route.json")), 120, [&] {
        GameObject* p = play.engine().findWithTag("Player");
        for (GameObject* w : wanderers) closest = std::min(closest, glm::length(w->transform().position() - p->transform().position()));
        alive = alive && p->getComponent<SimpleCharacterControl>()->Life;
        return level->isFinish;
    });
    play.seconds(0.5f);
    ASSERT_TRUE(level->isFinish) << "reached " << follower.reached() << " waypoints, " << level->ButtonsTouch << " buttons";
    EXPECT_TRUE(alive);
    EXPECT_LT(closest, 3.0f) << "a wanderer came near the player";
    EXPECT_FALSE(play.logged("NPC ataca al jugador!"));
}

// Walkers walk off ledges; the pens' rims keep every wanderer on its floor, so
// a slow player meets them all still there.
TEST(Level12Play, TheWanderersStayInTheirPensForTwoMinutes) {
    ScenePlay play("Level12");
    ASSERT_TRUE(play.loaded());
    play.seconds(0.5f);
    auto wanderers = play.engine().activeScene().findAllWithTag("Enemy");
    ASSERT_EQ(wanderers.size(), 5u);
    std::vector<float> heights;
    for (GameObject* w : wanderers) heights.push_back(w->transform().position().y);
    play.seconds(120);
    auto still = play.engine().activeScene().findAllWithTag("Enemy");
    ASSERT_EQ(still.size(), 5u);
    for (size_t i = 0; i < still.size(); ++i) EXPECT_NEAR(still[i]->transform().position().y, heights[i], 0.5f) << still[i]->name();
}

}  // namespace
