// Level15, the ocean level: islands in an open sea, long throws (jump pads and
// trampolines) and long leaps between them. The sky's post-processing is off on the
// main camera from the start and on the level-end camera once the level is finished.
// Pictures of its start and of the leap off the lighthouse stack are taken by
// LevelPicturesPlayTest.cpp.
#include "game/level/LevelController.h"
#include "game/player/SimpleCharacterControl.h"
#include "platform/render/RenderService.h"
#include "platform/render/SkySystem.h"
#include "support/LevelShots.h"
#include "support/RouteFollower.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

constexpr const char* kMainCamera = "FreeLookCameraRig/Pivot/Main Camera";
constexpr const char* kEndCamera = "Game/Player Assets/Complete/Places/Camera";

SkyPostEffect* skyEffect(ScenePlay& play, const char* path) {
    GameObject* o = play.engine().activeScene().findIncludingInactive(path);
    return o ? o->getComponent<SkyPostEffect>() : nullptr;
}

TEST(Level15Play, TheRouteCrossesTheSeaAndTheSkyEffectIsOffOnBothCameras) {
    ScenePlay play("Level15", BR_ASSET_DIR, DisplaySetup{}, levelRunOptions());
    ASSERT_TRUE(play.loaded());
    auto* level = play.find("Game/LevelController")->getComponent<LevelController>();
    play.seconds(0.5f);
    EXPECT_EQ(level->TotalButtons, 7);
    SkyPostEffect* mainFx = skyEffect(play, kMainCamera);
    SkyPostEffect* endFx = skyEffect(play, kEndCamera);
    ASSERT_NE(mainFx, nullptr);
    ASSERT_NE(endFx, nullptr) << "the level-end camera hangs where the ocean looks for it";
    EXPECT_FALSE(mainFx->enabled()) << "off on the main camera from the start";
    EXPECT_TRUE(endFx->enabled()) << "the end camera's is switched off by the level's completion, not before";

    RouteFollower follower(play, [&] { return play.engine().findWithTag("Player"); });
    bool alive = true;
    float lowest = 1e9f;
    follower.follow(loadRoute(levelRoute("Level15.route.json")), 120, [&] {
        GameObject* p = play.engine().findWithTag("Player");
        alive = alive && p->getComponent<SimpleCharacterControl>()->Life;
        lowest = std::min(lowest, p->transform().position().y);
        return level->isFinish;
    });
    play.seconds(0.5f);
    ASSERT_TRUE(level->isFinish) << "reached " << follower.reached() << " waypoints, " << level->ButtonsTouch << " buttons";
    EXPECT_TRUE(alive);
    EXPECT_GT(lowest, -0.1f) << "the route never touches the sea";
    GameObject* endCamera = play.engine().find(kEndCamera);
    ASSERT_NE(endCamera, nullptr) << "the end camera shows the finish";
    EXPECT_FALSE(endFx->enabled()) << "switched off as the level was finished";
    EXPECT_FALSE(mainFx->enabled());
}

// Falling short of an island ends in the sea: the fall volume lies under it, and
// the run ends on the game-over panel.
TEST(Level15Play, AThrowThatFallsShortEndsInTheSea) {
    ScenePlay play("Level15", BR_ASSET_DIR, DisplaySetup{}, [](CommandLine& o) { o.seed = 12; });
    ASSERT_TRUE(play.loaded());
    play.seconds(0.5f);
    GameObject* p = play.engine().findWithTag("Player");
    ASSERT_NE(p, nullptr);
    p->transform().setPosition(Vec3(-4, 0.55f, 20));  // beside the reef, over the sound
    play.seconds(3);
    GameObject* gameOver = play.find("Game UI/Canvas/Panel GameOver");
    ASSERT_NE(gameOver, nullptr);
    EXPECT_TRUE(gameOver->activeInHierarchy());
}

// The end of the level as the level-end camera shows it, with the sky's post-processing
// off there too: for a level designer's look (BR_LEVEL_SHOTS).
TEST(Level15Play, PictureOfTheFinish) {
    if (!levelShotsKept()) GTEST_SKIP() << "only for BR_LEVEL_SHOTS";
    ScenePlay play("Level15", BR_ASSET_DIR, levelPictureDisplay(), levelRunOptions());
    ASSERT_TRUE(play.loaded());
    auto* level = play.find("Game/LevelController")->getComponent<LevelController>();
    play.seconds(0.5f);
    RouteFollower follower(play, [&] { return play.engine().findWithTag("Player"); });
    follower.follow(loadRoute(levelRoute("Level15.route.json")), 120, [&] { return level->isFinish; });
    ASSERT_TRUE(level->isFinish);
    play.seconds(3.0f);  // the panel's parts have appeared
    levelPicture(play, "level15_finish.png");
}

}  // namespace
