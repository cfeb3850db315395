// Level9: trampolines. The safe and fast ways are played by the level rules test; this
// one checks the dell's throw, which has to be steered sideways onto the crag (a throw
// kept running straight on comes down in the dell again, unhurt), and the spire's
// button, which only the crag's throw reaches, and shows a player's
// view of the start and of the terrace's edge (the trampoline over the chasm, the
// hardest spot), into the test's data folder, and to BR_LEVEL_SHOTS when that names a
// folder.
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

TEST(Level9Play, TheDellsThrowReachesTheCragOnlySteeredSideways) {
    struct Case {
        const char* steered;
        Vec3 towards;
        float top;  // where the throw comes down
    };
    for (const Case& c : {Case{"sideways", {-7, 7.5f, 76}, 7.5f}, Case{"straight on", {-2, 4, 82}, 4.0f}}) {
        ScenePlay play("Level9", BR_ASSET_DIR, DisplaySetup{}, [](CommandLine& o) { o.seed = 12; });
        ASSERT_TRUE(play.loaded());
        play.seconds(0.5f);
        GameObject* p = play.engine().findWithTag("Player");
        ASSERT_NE(p, nullptr);
        p->transform().setPosition(Vec3(3, 4.05f, 71));
        play.seconds(0.3f);
        RouteFollower follower(play, [&] { return p; });
        float highest = 0;
        bool alive = true;
        follower.follow({{{-2, 4.1f, 76}, false, 0.5f}, {c.towards, false, 0.8f, true}}, 6, [&] {
            highest = std::max(highest, p->transform().position().y);
            alive = alive && p->getComponent<SimpleCharacterControl>()->enabled();
            return false;
        });
        play.seconds(1.0f);
        EXPECT_GT(highest, 7.5f + 1.0f) << c.steered << ": the trampoline throws higher than the crag";
        EXPECT_NEAR(p->transform().position().y, c.top, 0.3f) << c.steered;
        EXPECT_TRUE(alive) << c.steered;
    }
}

// The spire's button, 4 m over the crag, is pressed by the crag's trampoline throw; a
// jump at the spire from beside the trampoline falls short of its top.
TEST(Level9Play, TheSpiresButtonIsReachedByTheThrowAndNotByAJump) {
    ScenePlay play("Level9", BR_ASSET_DIR, DisplaySetup{}, [](CommandLine& o) { o.seed = 12; });
    ASSERT_TRUE(play.loaded());
    play.seconds(0.5f);
    GameObject* p = play.engine().findWithTag("Player");
    ASSERT_NE(p, nullptr);
    auto* level = play.find("Game/LevelController")->getComponent<LevelController>();
    RouteFollower follower(play, [&] { return p; });
    p->transform().setPosition(Vec3(-5.6f, 7.55f, 86));
    play.seconds(0.3f);
    follower.follow({{{-5.8f, 7.5f, 89}, true, 0.3f}, {{-7.5f, 12.3f, 91}, false, 0.5f, true}}, 3);
    play.seconds(1.0f);
    EXPECT_LT(p->transform().position().y, 11.0f) << "a jump does not climb the spire";
    EXPECT_EQ(level->ButtonsTouch, 0);
    p->transform().setPosition(Vec3(-7.5f, 7.55f, 84));
    play.seconds(0.3f);
    follower.follow({{{-7.5f, 7.6f, 87.5f}, false, 0.5f}, {{-7.5f, 12.3f, 91}, false, 0.8f, true}}, 5);
    play.seconds(1.0f);
    EXPECT_NEAR(p->transform().position().y, 11.5f + 0.77f, 0.2f) << "on the spire's button";
    EXPECT_EQ(level->ButtonsTouch, 1);
}

// A throw from the crag's trampoline steered long, over the spire, is cheap: it comes down
// on the crag beyond it or in the goal, never in a gap.
TEST(Level9Play, AThrowSteeredLongOverTheSpireComesDownUnhurt) {
    for (float towards : {95.0f, 97.0f, 100.0f}) {
        ScenePlay play("Level9", BR_ASSET_DIR, DisplaySetup{}, [](CommandLine& o) { o.seed = 12; });
        ASSERT_TRUE(play.loaded());
        play.seconds(0.5f);
        GameObject* p = play.engine().findWithTag("Player");
        ASSERT_NE(p, nullptr);
        RouteFollower follower(play, [&] { return p; });
        p->transform().setPosition(Vec3(-7.5f, 7.55f, 84));
        play.seconds(0.3f);
        follower.follow({{{-7.5f, 7.6f, 87.5f}, false, 0.5f}, {{-7.5f, 7.5f, towards}, false, 0.5f, true}}, 5);
        play.seconds(1.0f);
        EXPECT_TRUE(p->getComponent<SimpleCharacterControl>()->enabled()) << "steered towards z " << towards;
        EXPECT_GT(p->transform().position().y, 6.9f) << "steered towards z " << towards;
    }
}

}  // namespace
