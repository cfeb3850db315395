// Level14 as a player meets it: rams that walk at a player who comes within 6 m and
// shove them off the ledge behind them, with level 8's pistons and level 13's guard.
// Both ways keep out of every ram's range, so no ram ever leaves its spot. Pictures of
// the start and of the ram ridge are taken by LevelPicturesPlayTest.cpp.
#include "game/level/LevelController.h"
#include "game/player/SimpleCharacterControl.h"
#include "support/LevelShots.h"
#include "support/RouteFollower.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

std::vector<GameObject*> rams(ScenePlay& play) {
    std::vector<GameObject*> out;
    for (const char* name : {"Enemies/Ram A", "Enemies/Ram B", "Enemies/Ram C"}) out.push_back(play.find(name));
    return out;
}

// Both ways to the completion panel: no ram is ever provoked (each still stands where
// it stood, none shoved), the guard never strikes and the player lives throughout.
TEST(Level14Play, BothWaysLeaveEveryRamAloneAndReachTheEnd) {
    for (const char* route : {"Level14.route.json", "Level14.fast.route.json"}) {
        ScenePlay play("Level14", BR_ASSET_DIR, DisplaySetup{}, levelRunOptions());
        ASSERT_TRUE(play.loaded());
        auto* level = play.find("Game/LevelController")->getComponent<LevelController>();
        play.seconds(0.5f);
        EXPECT_EQ(level->TotalButtons, 5);
        auto shovers = rams(play);
        std::vector<Vec3> spots;
        for (GameObject* r : shovers) {
            ASSERT_NE(r, nullptr);
            spots.push_back(r->transform().position());
        }
        RouteFollower follower(play, [&] { return play.engine().findWithTag("Player"); });
        bool alive = true;
        follower.follow(loadRoute(levelRoute(route)), 120, [&] {
            alive = alive && play.engine().findWithTag("Player")->getComponent<SimpleCharacterControl>()->Life;
            return level->isFinish || !alive;
        });
        play.seconds(0.5f);
        ASSERT_TRUE(level->isFinish) << route << " reached " << follower.reached() << " waypoints, " << level->ButtonsTouch << " buttons";
        EXPECT_TRUE(alive) << route;
        for (size_t i = 0; i < shovers.size(); ++i)
            EXPECT_LT(glm::length(shovers[i]->transform().position() - spots[i]), 0.1f)
                << route << ": " << shovers[i]->name() << " was provoked";
        EXPECT_FALSE(play.logged("Atack")) << route;
        EXPECT_FALSE(play.logged("NPC ataca al jugador!")) << route;
    }
}

// A player within a ram's 6 m, with the ledge's edge behind them, is walked up to and
// shoved off it: the run ends in the fall volume with the game-over panel. One who
// stands where the route runs, on the middle of the ridge's ledge, is left alone.
TEST(Level14Play, ARamShovesAPlayerInItsRangeOffTheLedge) {
    struct Case {
        const char* where;
        Vec3 at;
        const char* ram;
        bool shoved;
    };
    const Case cases[] = {
        {"beside the pasture's ram, the edge behind", {6.2f, 0.55f, 16}, "Enemies/Ram A", true},
        {"on the ridge ledge's inner side", {-3.6f, 1.55f, 73}, "Enemies/Ram B", true},
        {"on the middle of the ridge ledge", {-4.5f, 1.55f, 76.5f}, "Enemies/Ram B", false},
    };
    for (const Case& c : cases) {
        ScenePlay play("Level14", BR_ASSET_DIR, DisplaySetup{}, levelRunOptions());
        ASSERT_TRUE(play.loaded());
        play.frames(2);
        GameObject* p = play.engine().findWithTag("Player");
        ASSERT_NE(p, nullptr);
        p->transform().setPosition(c.at);
        Vec3 ramAt = play.find(c.ram)->transform().position();
        float lowest = c.at.y;
        for (int f = 0; f < 8 * 60; ++f) {
            play.frames(1);
            lowest = std::min(lowest, play.engine().findWithTag("Player")->transform().position().y);
        }
        GameObject* gameOver = play.find("Game UI/Canvas/Panel GameOver");
        ASSERT_NE(gameOver, nullptr);
        EXPECT_EQ(play.logged("Atack"), c.shoved) << c.where;
        EXPECT_EQ(lowest < c.at.y - 3, c.shoved) << c.where << ": lowest " << lowest;
        EXPECT_EQ(gameOver->activeInHierarchy(), c.shoved) << c.where;
        if (!c.shoved) {
            EXPECT_LT(glm::length(play.find(c.ram)->transform().position() - ramAt), 0.1f) << c.where;
        }
    }
}

}  // namespace
