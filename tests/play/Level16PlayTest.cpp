// Level16: hunters at night in the walled yards of an old keep. A hunter chases a
// player it sees, searches where it lost them and goes back to its round; walls,
// pillars and the terraces' edges hide the player. Pictures of its start and of the
// first yard are taken by LevelPicturesPlayTest.cpp.
#include "game/enemies/SimpleEnemyAIBehavior.h"
#include "game/level/LevelController.h"
#include "game/player/SimpleCharacterControl.h"
#include "platform/render/RenderService.h"
#include "support/LevelShots.h"
#include "support/RouteFollower.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>

namespace {

struct HunterWatch {
    GameObject* hunter = nullptr;
    bool chased = false;  // seen and walked at the player
    bool lost = false;    // searched where it lost the player
    bool forgot = false;  // gave the search up
    float closest = 1e9f;
};

// What a run of a route saw: each hunter's watch, the finish and the level's clock.
struct HunterRun {
    std::map<std::string, HunterWatch> hunters;
    bool finished = false;
    bool alive = true;
    float time = 0;
};

// Follows a route and watches every hunter: whether it saw the player, searched for
// them and forgot them again, and how near it came. BR_TRACE_HUNTERS prints them.
HunterRun playRoute(const std::string& route, unsigned seed) {
    HunterRun run;
    ScenePlay play("Level16", BR_ASSET_DIR, DisplaySetup{}, levelRunOptions(seed));
    if (!play.loaded()) return run;
    auto* level = play.find("Game/LevelController")->getComponent<LevelController>();
    play.seconds(0.5f);
    for (GameObject* h : play.engine().activeScene().findAllWithTag("Enemy")) run.hunters[h->name()].hunter = h;
    bool trace = std::getenv("BR_TRACE_HUNTERS") != nullptr;
    int frame = 0;
    RouteFollower follower(play, [&] { return play.engine().findWithTag("Player"); });
    follower.follow(loadRoute(levelRoute(route)), 150, [&] {
        GameObject* p = play.engine().findWithTag("Player");
        run.alive = run.alive && p->getComponent<SimpleCharacterControl>()->Life;
        Vec3 at = p->transform().position();
        for (auto& [name, w] : run.hunters) {
            auto* ai = w.hunter->getComponent<SimpleEnemyAIBehavior>();
            w.closest = std::min(w.closest, glm::length(w.hunter->transform().position() - at));
            if (ai->hasSeenTarget() && !ai->isHunting()) w.chased = true;
            if (w.chased && ai->isHunting()) w.lost = true;
            if (w.lost && !ai->hasSeenTarget()) w.forgot = true;
            if (trace && frame % 15 == 0) {
                Vec3 h = w.hunter->transform().position();
                std::printf("%5.2f %s at (%.1f %.1f %.1f) seen %d hunting %d; player (%.1f %.1f %.1f) buttons %d\n", frame / 60.0f,
                            name.c_str(), h.x, h.y, h.z, ai->hasSeenTarget(), ai->isHunting(), at.x, at.y, at.z, level->ButtonsTouch);
            }
        }
        ++frame;
        return level->isFinish;
    });
    play.seconds(0.5f);
    run.finished = level->isFinish;
    run.time = level->displayMinutes * 60 + level->displaySeconds;
    return run;
}

// The safe way: Hunter A sees the player leave the cover of the long wall, chases
// them, loses them as they climb onto the terrace, searches and gives up; the level
// is finished with no fall, whatever the seed (the hunters walk rounds, not random
// paths, so every run is the same).
TEST(Level16Play, AHunterChasesThePlayerItSeesAndLosesThemBehindCover) {
    for (unsigned seed : {12u, 3u, 31u}) {
        HunterRun run = playRoute("Level16.route.json", seed);
        ASSERT_TRUE(run.finished) << "seed " << seed;
        EXPECT_TRUE(run.alive);
        ASSERT_TRUE(run.hunters.count("Hunter A"));
        const HunterWatch& a = run.hunters["Hunter A"];
        EXPECT_TRUE(a.chased) << "seed " << seed << ": Hunter A saw the player and chased";
        EXPECT_TRUE(a.lost) << "seed " << seed << ": and searched where it lost them";
        EXPECT_TRUE(a.forgot) << "seed " << seed << ": and gave up";
        std::printf("seed %u: route %.0f s; Hunter A came within %.1f m, Hunter B within %.1f m\n", seed, run.time, a.closest,
                    run.hunters["Hunter B"].closest);
    }
}

// Step by step in the first yard: a player standing in the open by the gap is seen
// and chased; up on the terrace, whose edge cuts the hunter's line of sight, they are
// lost: the hunter leaves its round towards where it lost them, gives up after its
// 5 s and walks its round again.
TEST(Level16Play, TheHunterSearchesWhereItLostThePlayerAndGivesUp) {
    ScenePlay play("Level16", BR_ASSET_DIR, DisplaySetup{}, [](CommandLine& o) { o.seed = 12; });
    ASSERT_TRUE(play.loaded());
    play.seconds(0.5f);
    GameObject* p = play.engine().findWithTag("Player");
    GameObject* hunter = play.find("Enemies/Hunter A");
    ASSERT_NE(p, nullptr);
    ASSERT_NE(hunter, nullptr);
    auto* ai = hunter->getComponent<SimpleEnemyAIBehavior>();
    auto flat = [](Vec3 a, Vec3 b) { return glm::length(Vec3(a.x - b.x, 0, a.z - b.z)); };

    p->transform().setPosition(Vec3(5.5f, 0.05f, 27.5f));  // out of the gap, in the open
    play.seconds(0.3f);
    EXPECT_TRUE(ai->hasSeenTarget()) << "seen in the open";
    float before = flat(hunter->transform().position(), p->transform().position());
    play.seconds(1.0f);
    EXPECT_LT(flat(hunter->transform().position(), p->transform().position()), before - 2.0f) << "and chased";

    Vec3 hide(3, 1.25f, 46);  // on the terrace
    p->transform().setPosition(hide);
    play.seconds(0.3f);
    EXPECT_TRUE(ai->isHunting()) << "lost, searched for";
    float atLoss = flat(hunter->transform().position(), hide);
    play.seconds(2.0f);
    // A hunter on a round steers to its round and to the spot it lost the player both
    // (docs/enemies.md): it leaves the round and searches part of the way.
    EXPECT_LT(flat(hunter->transform().position(), hide), atLoss - 1.5f) << "towards where it lost the player";
    EXPECT_GT(hunter->transform().position().z, 33.5f) << "off its round";
    play.seconds(3.5f);
    EXPECT_FALSE(ai->isHunting()) << "the search ends after its 5 s";
    EXPECT_FALSE(ai->hasSeenTarget()) << "and the player is forgotten";
    play.seconds(2.0f);
    EXPECT_LT(std::abs(hunter->transform().position().z - 32), 1.0f) << "back on its round";
    EXPECT_FALSE(ai->hasSeenTarget()) << "the terrace's edge hides the player";
}

// The faster way over the low wall meets Hunter B sooner and nearer, and finishes too.
TEST(Level16Play, TheFastWayOverTheLowWallIsSeenByHunterB) {
    HunterRun run = playRoute("Level16.fast.route.json", 12);
    ASSERT_TRUE(run.finished);
    EXPECT_TRUE(run.alive);
    EXPECT_TRUE(run.hunters["Hunter B"].chased);
    std::printf("fast way %.0f s; Hunter A came within %.1f m, Hunter B within %.1f m\n", run.time, run.hunters["Hunter A"].closest,
                run.hunters["Hunter B"].closest);
}

}  // namespace
