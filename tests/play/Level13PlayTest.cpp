// Level13 as a player meets it: horned guards walk their beats on the ramparts and kill
// a player they reach; the route crosses each wall behind a guard's back, so it never
// dies. Pictures of its start and of the button at the foot of the second wall are
// taken by LevelPicturesPlayTest.cpp.
#include "game/level/LevelController.h"
#include "game/player/SimpleCharacterControl.h"
#include "support/LevelShots.h"
#include "support/RouteFollower.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Both ways to the completion panel: no guard ever comes within its 2 m reach, none
// strikes, and the player lives throughout.
TEST(Level13Play, BothWaysPassEveryGuardAndNeverDie) {
    for (const char* route : {"Level13.route.json", "Level13.fast.route.json"}) {
        ScenePlay play("Level13", BR_ASSET_DIR, DisplaySetup{}, levelRunOptions());
        ASSERT_TRUE(play.loaded());
        auto* level = play.find("Game/LevelController")->getComponent<LevelController>();
        play.seconds(0.5f);
        EXPECT_EQ(level->TotalButtons, 6);
        auto guards = play.engine().activeScene().findAllWithTag("Enemy");
        ASSERT_EQ(guards.size(), 4u);
        RouteFollower follower(play, [&] { return play.engine().findWithTag("Player"); });
        float closest = 1e9f;
        bool alive = true;
        follower.follow(loadRoute(levelRoute(route)), 120, [&] {
            GameObject* p = play.engine().findWithTag("Player");
            for (GameObject* g : guards) closest = std::min(closest, glm::length(g->transform().position() - p->transform().position()));
            alive = alive && p->getComponent<SimpleCharacterControl>()->Life;
            return level->isFinish || !alive;
        });
        play.seconds(0.5f);
        ASSERT_TRUE(level->isFinish) << route << " reached " << follower.reached() << " waypoints, " << level->ButtonsTouch << " buttons";
        EXPECT_TRUE(alive) << route;
        EXPECT_GT(closest, 3.0f) << route << ": a guard came within reach";
        EXPECT_FALSE(play.logged("NPC ataca al jugador!")) << route;
    }
}

// A player who stands on a guard's beat, or at the foot of its wall where the second
// button is, is walked up to and killed, and the run ends on the game-over panel; one who waits where the route waits, in the
// court out of the guard's sight, lives through two of its rounds.
TEST(Level13Play, AGuardKillsAPlayerInItsReachAndNotOneWhoWaitsOutOfSight) {
    struct Case {
        const char* where;
        Vec3 at;
        const char* guard;
        bool dies;
    };
    const Case cases[] = {
        {"on wall A's beat", {0, 1.35f, 26}, "Enemies/Guard A", true},
        {"on the button at the foot of wall B", {2, 1.32f, 44.8f}, "Enemies/Guard B", true},
        {"between the two gate guards", {0, 1.35f, 68.5f}, "Enemies/Guard C", true},
        {"where the route waits for guard A", {0, 0.55f, 16.5f}, "Enemies/Guard A", false},
        {"where the route waits for guard B", {0, 0.55f, 37}, "Enemies/Guard B", false},
    };
    for (const Case& c : cases) {
        ScenePlay play("Level13", BR_ASSET_DIR, DisplaySetup{}, levelRunOptions());
        ASSERT_TRUE(play.loaded());
        play.frames(2);
        GameObject* p = play.engine().findWithTag("Player");
        ASSERT_NE(p, nullptr);
        p->transform().setPosition(c.at);
        auto* character = p->getComponent<SimpleCharacterControl>();
        for (int f = 0; f < 36 * 60 && character->Life; ++f) play.frames(1);
        EXPECT_EQ(!character->Life, c.dies) << c.where;
        EXPECT_EQ(play.logged("NPC ataca al jugador!"), c.dies) << c.where;
        // A kill ends the run with the game-over panel, as a fall does.
        GameObject* gameOver = play.find("Game UI/Canvas/Panel GameOver");
        ASSERT_NE(gameOver, nullptr);
        EXPECT_EQ(gameOver->activeInHierarchy(), c.dies) << c.where;
        EXPECT_NE(play.find("Game UI/Canvas/Panel Principal")->activeInHierarchy(), c.dies) << c.where;
        if (c.dies) {
            EXPECT_LE(glm::length(play.find(c.guard)->transform().position() - p->transform().position()), 2.05f) << c.where;
        }
    }
}

// The crossing the route makes over the first wall, made while the guard walks towards
// it instead of away: the guard turns on the player on its wall and kills them there.
TEST(Level13Play, CrossingAWallAsItsGuardComesIsDeath) {
    ScenePlay play("Level13", BR_ASSET_DIR, DisplaySetup{}, levelRunOptions());
    ASSERT_TRUE(play.loaded());
    play.frames(2);
    GameObject* p = play.engine().findWithTag("Player");
    ASSERT_NE(p, nullptr);
    p->transform().setPosition(Vec3(0, 0.55f, 16.5f));
    GameObject* guard = play.find("Enemies/Guard A");
    // Out of its sight until it is 5 m short of the crossing, walking east towards it.
    for (int f = 0; f < 20 * 60 && guard->transform().position().x < -5; ++f) play.frames(1);
    ASSERT_GE(guard->transform().position().x, -5);
    auto* character = p->getComponent<SimpleCharacterControl>();
    RouteFollower follower(play, [&] { return p; });
    std::vector<Waypoint> over = {{{0, 0.5f, 18}},
                                  {{0, 0.5f, 23.9f}, true, 0.3f},
                                  {{0, 1.3f, 25.6f}, false, 0.8f, true},
                                  {{0, 1.3f, 26.9f}, true, 0.3f},
                                  {{0, 0.5f, 31}, false, 0.8f, true}};
    follower.follow(over, 6, [&] { return !character->Life; });
    play.seconds(1);
    EXPECT_FALSE(character->Life) << "the player reached " << follower.reached() << " of the crossing's waypoints";
    EXPECT_TRUE(play.find("Game UI/Canvas/Panel GameOver")->activeInHierarchy());
}

}  // namespace
