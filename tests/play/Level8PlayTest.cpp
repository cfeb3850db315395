// Level8 as a player meets it: pistons beside the narrow lane shove whoever stands in
// front of them off its edge, so the route waits for each head to draw back in.
// Pictures of its start and of the piston lane go to the test's data folder, and to
// BR_LEVEL_SHOTS when that names a folder.
#include "platform/render/RenderService.h"
#include "support/LevelShots.h"
#include "support/RouteFollower.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace {

// Standing in front of the first piston when its head comes out (after its first 3 s)
// ends off the lane's right edge, below the lane; standing there as long with the
// piston switched off keeps the player on the lane.
TEST(Level8Play, ThePistonShovesAPlayerInFrontOfItOffTheLane) {
    for (bool running : {true, false}) {
        ScenePlay play("Level8", BR_ASSET_DIR, DisplaySetup{}, [](CommandLine& o) { o.seed = 12; });
        ASSERT_TRUE(play.loaded());
        if (!running) play.find("Mechanisms/Piston A")->setActive(false);
        play.seconds(0.2f);
        GameObject* p = play.engine().findWithTag("Player");
        ASSERT_NE(p, nullptr);
        p->transform().setPosition(Vec3(0, 0.55f, 19));
        float furthest = 0, lowest = 1;
        for (int f = 0; f < 4 * 60; ++f) {
            play.frames(1);
            Vec3 at = play.engine().findWithTag("Player")->transform().position();
            furthest = std::max(furthest, at.x);
            lowest = std::min(lowest, at.y);
        }
        if (running) {
            EXPECT_GT(furthest, 1.5f) << "shoved past the lane's edge (x 1.2)";
            EXPECT_LT(lowest, 0.0f) << "and fell";
        } else {
            EXPECT_LT(furthest, 0.5f);
            EXPECT_GT(lowest, 0.3f);
        }
    }
}

// The start, and the piston lane from the steps: the level's hardest spot.
TEST(Level8Play, PicturesOfTheStartAndOfThePistonLane) {
    ScenePlay play("Level8", BR_ASSET_DIR, levelPictureDisplay(),
                   [](CommandLine& o) { o.seed = 12; });
    ASSERT_TRUE(play.loaded());
    play.seconds(0.5f);
    levelPicture(play, "level8_start.png");
    GameObject* p = play.engine().findWithTag("Player");
    ASSERT_NE(p, nullptr);
    p->transform().setPosition(Vec3(0, 0.55f, 10.5f));
    RouteFollower follower(play, [&] { return p; });
    EXPECT_TRUE(follower.follow({{{0.0f, 0.5f, 15.5f}, false, 0.3f}}, 3));
    play.seconds(0.8f);
    levelPicture(play, "level8_piston_lane.png");
    for (auto& l : play.engine().log().captured()) EXPECT_TRUE(l.level != LogLevel::Error || l.text == "File not found") << l.text;
}

}  // namespace
