// Level7 as a player meets it: spinning discs over the gaps carry whoever stands on
// them round their centre, and the route hops over them to the completion panel.
// Pictures of its start and of the high disc before the goal go to the test's data
// folder, and to BR_LEVEL_SHOTS when that names a folder.
#include "game/level/LevelController.h"
#include "platform/render/RenderService.h"
#include "support/LevelShots.h"
#include "support/RouteFollower.h"

#include <gtest/gtest.h>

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

// The start, and the high disc seen from the island's edge: the level's hardest spot,
// a jump up onto a spinning disc and off it over the goal's rim.
TEST(Level7Play, PicturesOfTheStartAndOfTheHighDisc) {
    bool shots = levelShotsKept();
    ScenePlay play("Level7", BR_ASSET_DIR, levelPictureDisplay(),
                   [](CommandLine& o) { o.seed = 12; });
    ASSERT_TRUE(play.loaded());
    play.seconds(0.5f);
    levelPicture(play, "level7_start.png");
    GameObject* p = play.engine().findWithTag("Player");
    ASSERT_NE(p, nullptr);
    p->transform().setPosition(Vec3(0.5f, 1.05f, 32.0f));
    RouteFollower follower(play, [&] { return p; });
    EXPECT_TRUE(follower.follow({{{0.0f, 1.0f, 36.0f}, false, 0.3f}}, 3));
    play.frames(10);
    levelPicture(play, "level7_high_disc.png");
    if (shots) {  // for a level designer's look at the first discs
        p->transform().setPosition(Vec3(0, 0.55f, 13.5f));
        play.seconds(1.0f);
        levelPicture(play, "level7_discs.png");
    }
    // A first run has no save file yet, which the level's save component reports.
    for (auto& l : play.engine().log().captured()) EXPECT_TRUE(l.level != LogLevel::Error || l.text == "File not found") << l.text;
}

}  // namespace
