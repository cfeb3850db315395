// Level5 as a player meets it: spike traps that rise and sink in turn. The route's
// waits at each trap are what keep the player alive: a run straight along the lane the
// moment the first trap's spikes rise ends on the game-over panel. Pictures of its
// start and of the ridge are taken by LevelPicturesPlayTest.cpp.
#include "game/level/LevelController.h"
#include "game/player/SimpleCharacterControl.h"
#include "platform/render/RenderService.h"
#include "support/LevelShots.h"
#include "support/RouteFollower.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

ScenePlay* level5(std::unique_ptr<ScenePlay>& holder) {
    holder = std::make_unique<ScenePlay>("Level5", BR_ASSET_DIR, DisplaySetup{}, levelRunOptions());
    return holder.get();
}

TEST(Level5Play, TheRouteWaitsAtEachTrapAndStaysAlive) {
    std::unique_ptr<ScenePlay> holder;
    ScenePlay& play = *level5(holder);
    ASSERT_TRUE(play.loaded());
    auto* level = play.find("Game/LevelController")->getComponent<LevelController>();
    play.seconds(0.5f);
    EXPECT_EQ(level->TotalButtons, 5);
    RouteFollower follower(play, [&] { return play.engine().findWithTag("Player"); });
    bool alive = true;
    follower.follow(loadRoute(levelRoute("Level5.route.json")), 120, [&] {
        GameObject* p = play.engine().findWithTag("Player");
        if (!level->isFinish) alive = alive && p->getComponent<SimpleCharacterControl>()->enabled();  // the finish stops it too
        return level->isFinish;
    });
    play.seconds(0.5f);
    ASSERT_TRUE(level->isFinish) << "reached " << follower.reached() << " waypoints, " << level->ButtonsTouch << " buttons";
    EXPECT_TRUE(alive) << "a spike stopped the character";
    GameObject* over = play.find("Game UI/Canvas/Panel GameOver");
    ASSERT_NE(over, nullptr);
    EXPECT_FALSE(over->activeInHierarchy());
}

TEST(Level5Play, RunningIntoRisingSpikesEndsTheRun) {
    std::unique_ptr<ScenePlay> holder;
    ScenePlay& play = *level5(holder);
    ASSERT_TRUE(play.loaded());
    play.seconds(0.5f);
    GameObject* p = play.engine().findWithTag("Player");
    ASSERT_NE(p, nullptr);
    p->transform().setPosition(Vec3(0, 0.55f, 17.0f));
    play.seconds(0.3f);
    // Waits for the first trap's spikes to come up, then runs straight along the lane.
    GameObject* spikes = play.find("Mechanisms/Spikes A/Spikes");
    ASSERT_NE(spikes, nullptr);
    for (int f = 0; f < 400 && spikes->transform().position().y < 0.3f; ++f) play.frames(1);
    ASSERT_GE(spikes->transform().position().y, 0.3f) << "the spikes rise";
    RouteFollower follower(play, [&] { return p; });
    follower.follow({{{0, 0.5f, 27.0f}, false, 0.5f}}, 4);
    EXPECT_FALSE(p->getComponent<SimpleCharacterControl>()->enabled()) << "the spikes stop the character";
    GameObject* over = play.find("Game UI/Canvas/Panel GameOver");
    ASSERT_NE(over, nullptr);
    EXPECT_TRUE(over->activeInHierarchy()) << "the game-over panel";
}

}  // namespace
