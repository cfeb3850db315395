// Level10: the caldera at night, lava under every gap. The safe and fast ways are
// played by the level rules test; this one checks the lava, and shows a player's view of
// the start, of the ember ridge over the lava (the hardest spot) and of the causeway,
// into the test's data folder, and to BR_LEVEL_SHOTS when that names a folder.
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

TEST(Level10Play, PicturesOfTheStartAndOfTheRidgeOverTheLava) {
    bool shots = levelShotsKept();
    ScenePlay play("Level10", BR_ASSET_DIR, levelPictureDisplay(), [](CommandLine& o) { o.seed = 12; });
    ASSERT_TRUE(play.loaded());
    play.seconds(0.5f);
    levelPicture(play, "level10_start.png");
    GameObject* p = play.engine().findWithTag("Player");
    ASSERT_NE(p, nullptr);
    p->transform().setPosition(Vec3(0, 4.05f, 44.0f));
    RouteFollower follower(play, [&] { return p; });
    EXPECT_TRUE(follower.follow({{{0, 4.0f, 47.5f}, false, 0.3f}}, 3));
    play.frames(10);
    levelPicture(play, "level10_ridge.png");
    if (shots)  // the spike causeway over the lava, for a level designer's look
        for (auto [file, at] : {std::pair{"level10_causeway.png", Vec3(-1.5f, 1.05f, 11)}}) {
            p->transform().setPosition(at);
            play.seconds(1.0f);
            levelPicture(play, file);
        }
    // A first run has no save file yet, which the level's save component reports.
    for (auto& l : play.engine().log().captured()) EXPECT_TRUE(l.level != LogLevel::Error || l.text == "File not found") << l.text;
}

}  // namespace
