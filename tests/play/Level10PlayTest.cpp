// Level10: the caldera at night, lava under every gap. The safe and fast ways are
// played by the level rules test; this one checks the lava, and
// LevelPicturesPlayTest.cpp shows a player's view of the start, of the ember ridge over
// the lava (the hardest spot) and of the causeway.
#include "game/level/LevelController.h"
#include "platform/render/RenderService.h"
#include "support/LevelShots.h"
#include "support/RouteFollower.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

// A step off the start's side ends in the lava: its fall volume ends the run on the
// game-over panel long before the level's own, and the lava light stays under the player.
TEST(Level10Play, AStepOffTheStartEndsInTheLavaUnderItsLight) {
    ScenePlay play("Level10", BR_ASSET_DIR, DisplaySetup{}, [](CommandLine& o) { o.seed = 12; });
    ASSERT_TRUE(play.loaded());
    play.seconds(0.5f);
    GameObject* p = play.engine().findWithTag("Player");
    ASSERT_NE(p, nullptr);
    RouteFollower follower(play, [&] { return p; });
    follower.follow({{{7.5f, -1.0f, 0}, false, 0.5f}}, 3);
    GameObject* over = play.find("Game UI/Canvas/Panel GameOver");
    ASSERT_NE(over, nullptr);
    for (int f = 0; f < 300 && !over->activeInHierarchy(); ++f) play.frames(1);
    EXPECT_TRUE(over->activeInHierarchy()) << "the game-over panel";
    EXPECT_GT(p->transform().position().y, -4.0f) << "ended in the lava, not 10 m down at the level's fall volume";
    GameObject* light = play.find("Scenery/Lava/Lava Light");
    ASSERT_NE(light, nullptr);
    EXPECT_NEAR(light->transform().position().x, p->transform().position().x, 0.5f) << "the lava light follows the player";
    EXPECT_NEAR(light->transform().position().z, p->transform().position().z, 0.5f) << "the lava light follows the player";
    EXPECT_NEAR(light->transform().position().y, -1.5f, 0.01f) << "at the lava's height";
}

}  // namespace
