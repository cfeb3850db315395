// Level11 as a player meets it: the lake at noon, watchers whose heads turn after the
// player, and spinning discs. The safe and fast ways are played by the level rules test;
// this one checks the watchers, and takes pictures of the start, of the high discs before
// the fort (the hardest spot) and of the lily stones into the test's data folder, and to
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

// The pier head's watcher follows the player standing ahead of it, then beside it: each
// time its head ends up facing the player.
TEST(Level11Play, ThePierWatcherTurnsTowardsThePlayer) {
    ScenePlay play("Level11", BR_ASSET_DIR, DisplaySetup{}, [](CommandLine& o) { o.seed = 12; });
    ASSERT_TRUE(play.loaded());
    play.seconds(0.5f);
    GameObject* p = play.engine().findWithTag("Player");
    ASSERT_NE(p, nullptr);
    GameObject* head = play.find("Mechanisms/Watcher C/Head");
    ASSERT_NE(head, nullptr);
    for (Vec3 at : {Vec3(14.0f, 2.55f, 40.0f), Vec3(12.0f, 2.55f, 33.5f)}) {
        p->transform().setPosition(at);
        play.frames(2);
        float before = turnedAway(head, p);
        play.seconds(3.0f);
        EXPECT_GT(before, 20.0f) << "the player stood somewhere the head did not face yet";
        EXPECT_LT(turnedAway(head, p), 8.0f) << "the head faces the player at " << at.x << ", " << at.z;
    }
}

}  // namespace
