// Level11 as a player meets it: water under the gaps at noon, watchers whose heads turn
// after the player, and spinning discs. The safe and fast ways are played by the level
// rules test; this one checks the watchers, and takes pictures of the start and of the
// high disc before the goal (the hardest spot) into the test's data folder, and to
// BR_LEVEL_SHOTS when that names a folder.
#include "game/level/LevelController.h"
#include "platform/render/RenderService.h"
#include "support/LevelShots.h"
#include "support/RouteFollower.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace {

// Degrees between the head's forward and the way from the head to the player, seen
// from above.
float turnedAway(GameObject* head, GameObject* player) {
    Vec3 f = head->transform().forward();
    Vec3 h = head->transform().position(), p = player->transform().position();
    float dx = p.x - h.x, dz = p.z - h.z;
    float cosine = (f.x * dx + f.z * dz) / (std::hypot(f.x, f.z) * std::hypot(dx, dz));
    return std::acos(std::clamp(cosine, -1.0f, 1.0f)) * 180.0f / 3.14159265f;
}

// The island's watcher follows the player standing ahead of it, then behind it: each
// time its head ends up facing the player.
TEST(Level11Play, TheIslandWatcherTurnsTowardsThePlayer) {
    ScenePlay play("Level11", BR_ASSET_DIR, DisplaySetup{}, [](CommandLine& o) { o.seed = 12; });
    ASSERT_TRUE(play.loaded());
    play.seconds(0.5f);
    GameObject* p = play.engine().findWithTag("Player");
    ASSERT_NE(p, nullptr);
    GameObject* head = play.find("Mechanisms/Watcher B/Head");
    ASSERT_NE(head, nullptr);
    for (Vec3 at : {Vec3(0, 1.05f, 34.0f), Vec3(1.0f, 1.05f, 28.8f)}) {
        p->transform().setPosition(at);
        play.frames(2);
        float before = turnedAway(head, p);
        play.seconds(3.0f);
        EXPECT_GT(before, 20.0f) << "the player stood somewhere the head did not face yet";
        EXPECT_LT(turnedAway(head, p), 8.0f) << "the head faces the player at " << at.x << ", " << at.z;
    }
}

TEST(Level11Play, PicturesOfTheStartAndOfTheHighDisc) {
    bool shots = levelShotsKept();
    ScenePlay play("Level11", BR_ASSET_DIR, levelPictureDisplay(),
                   [](CommandLine& o) { o.seed = 12; });
    ASSERT_TRUE(play.loaded());
    play.seconds(0.5f);
    levelPicture(play, "level11_start.png");
    GameObject* p = play.engine().findWithTag("Player");
    ASSERT_NE(p, nullptr);
    p->transform().setPosition(Vec3(0.5f, 1.05f, 32.0f));
    RouteFollower follower(play, [&] { return p; });
    EXPECT_TRUE(follower.follow({{{0.0f, 1.0f, 36.0f}, false, 0.3f}}, 3));
    play.frames(10);
    levelPicture(play, "level11_high_disc.png");
    if (shots) {  // for a level designer's look at the first discs over the water
        p->transform().setPosition(Vec3(0, 0.55f, 13.5f));
        play.seconds(1.0f);
        levelPicture(play, "level11_discs.png");
    }
    // A first run has no save file yet, which the level's save component reports.
    for (auto& l : play.engine().log().captured()) EXPECT_TRUE(l.level != LogLevel::Error || l.text == "File not found") << l.text;
}

}  // namespace
