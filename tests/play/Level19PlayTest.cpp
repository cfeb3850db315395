// Level19 as a player meets it: guards walk their rounds past the buttons of isles
// joined by spinning discs, and a ram on the high ledge shoves. The route waits on the
// discs, out of the guards' sight, for each round to take its guard away. Pictures of
// its start and of the keep are taken by LevelPicturesPlayTest.cpp.
#include "game/level/LevelController.h"
#include "game/player/SimpleCharacterControl.h"
#include "support/LevelShots.h"
#include "support/RouteFollower.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

GameObject* player(ScenePlay& play) { return play.engine().findWithTag("Player"); }

bool alive(ScenePlay& play) {
    GameObject* p = player(play);
    return p && p->getComponent<SimpleCharacterControl>()->Life;
}

// Frames until `done` holds (or `seconds` pass); true when it did.
bool until(ScenePlay& play, float seconds, const std::function<bool()>& done) {
    for (int f = 0; f < static_cast<int>(seconds * 60); ++f) {
        if (done()) return true;
        play.frames(1);
    }
    return done();
}

float guardDistance(ScenePlay& play, const std::vector<GameObject*>& guards) {
    float closest = 1e9f;
    for (GameObject* g : guards) closest = std::min(closest, glm::length(g->transform().position() - player(play)->transform().position()));
    return closest;
}

// The route, with seed 12 and two others, reaches the completion panel without a death,
// never nearer a guard than its 2 m strike, and the guards never strike at all.
TEST(Level19Play, TheRouteWaitsOutTheGuardsAndFinishesWithoutADeath) {
    for (unsigned seed : {12u, 3u, 31u}) {
        ScenePlay play("Level19", BR_ASSET_DIR, DisplaySetup{}, levelRunOptions(seed));
        ASSERT_TRUE(play.loaded());
        auto* level = play.find("Game/LevelController")->getComponent<LevelController>();
        play.seconds(0.5f);
        EXPECT_EQ(level->TotalButtons, 7);
        std::vector<GameObject*> guards{play.find("Enemies/Guard A"), play.find("Enemies/Guard B"), play.find("Enemies/Guard C")};
        for (GameObject* g : guards) ASSERT_NE(g, nullptr);
        RouteFollower follower(play, [&] { return player(play); });
        float closest = 1e9f;
        bool living = true;
        follower.follow(loadRoute(levelRoute("Level19.route.json")), 120, [&] {
            closest = std::min(closest, guardDistance(play, guards));
            living = living && alive(play);
            return level->isFinish || !living;
        });
        play.seconds(0.5f);
        ASSERT_TRUE(level->isFinish) << "seed " << seed << ": reached " << follower.reached() << " waypoints, " << level->ButtonsTouch
                                     << " buttons";
        EXPECT_TRUE(living) << "seed " << seed;
        EXPECT_GT(closest, 2.6f) << "seed " << seed << ": a guard came within reach";
        EXPECT_FALSE(play.logged("NPC ataca al jugador!")) << "seed " << seed;
    }
}

// A player who jumps from Disc A onto the watch isle's button while the guard walks
// past it is killed there: the guard steps up and strikes.
TEST(Level19Play, AGuardByItsButtonKillsACarelessPlayer) {
    ScenePlay play("Level19", BR_ASSET_DIR, DisplaySetup{}, [](CommandLine& o) { o.seed = 12; });
    ASSERT_TRUE(play.loaded());
    play.seconds(0.5f);
    GameObject* guard = play.find("Enemies/Guard A");
    ASSERT_NE(guard, nullptr);
    player(play)->transform().setPosition(Vec3(0, 1.05f, 19.5f));
    // The round brings the guard back towards the button (x 2) from the far end.
    ASSERT_TRUE(until(play, 15, [&] { return guard->transform().position().x < -5.5f; }));
    ASSERT_TRUE(until(play, 15, [&] { return guard->transform().position().x > 0.0f; }));
    RouteFollower follower(play, [&] { return player(play); });
    std::vector<Waypoint> careless{{{0.6f, 1.0f, 20.5f}, true, 0.3f}, {{2.0f, 1.77f, 24.4f}, false, 0.6f, true}};
    follower.follow(careless, 4, [&] { return !alive(play); });
    EXPECT_TRUE(until(play, 3, [&] { return !alive(play); })) << "the guard let a player stand by its button";
    EXPECT_TRUE(play.logged("NPC ataca al jugador!"));
}

// A player who lingers on the ram ledge's button is shoved off the ledge into the gap.
TEST(Level19Play, TheRamShovesALingeringPlayerOffItsLedge) {
    ScenePlay play("Level19", BR_ASSET_DIR, DisplaySetup{}, [](CommandLine& o) { o.seed = 12; });
    ASSERT_TRUE(play.loaded());
    play.seconds(0.5f);
    player(play)->transform().setPosition(Vec3(9, 3.3f, 33.2f));
    float lowest = 10;
    until(play, 6, [&] {
        lowest = std::min(lowest, player(play)->transform().position().y);
        return lowest < 1.0f;
    });
    EXPECT_LT(lowest, 1.0f) << "still on the ledge (top 2.5 m)";
    EXPECT_TRUE(play.logged("Atack"));
}

}  // namespace
