// Level21 as a player meets it: the race. Twelve buttons along a canyon course that
// uses everything so far; the safe way waits at every bridge, trap and piston, the
// quick ways (the spur, the high stones, the side stone, the open door) beat it by many
// seconds, and a good run beats a tight par. Pictures of its start and of the ridge's
// quick spikes are taken by LevelPicturesPlayTest.cpp.
#include "game/level/LevelController.h"
#include "game/player/SimpleCharacterControl.h"
#include "platform/assets/Json.h"
#include "support/LevelShots.h"
#include "support/RouteFollower.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

struct RaceRun {
    bool finished = false;
    bool died = false;
    int buttons = 0;
    float seconds = 0;
    float hunterNearest = 1e9f;  // the straight's hunter, at its closest to the player
    size_t enemiesLeft = 0;
};

RaceRun race(const std::string& routeFile, unsigned seed) {
    ScenePlay play("Level21", BR_ASSET_DIR, DisplaySetup{}, levelRunOptions(seed));
    RaceRun run;
    if (!play.loaded()) return run;
    auto* level = play.find("Game/LevelController")->getComponent<LevelController>();
    play.seconds(0.5f);
    RouteFollower follower(play, [&] { return play.engine().findWithTag("Player"); });
    follower.follow(loadRoute(levelRoute(routeFile)), 150, [&] {
        GameObject* p = play.engine().findWithTag("Player");
        if (p && !p->getComponent<SimpleCharacterControl>()->Life) run.died = true;
        if (GameObject* h = play.find("Enemies/Hunter"); h && p)
            run.hunterNearest = std::min(run.hunterNearest, glm::length(h->transform().position() - p->transform().position()));
        return level->isFinish || run.died;
    });
    play.seconds(0.5f);
    run.finished = level->isFinish;
    run.buttons = level->ButtonsTouch;
    run.enemiesLeft = play.engine().activeScene().findAllWithTag("Enemy").size();
    run.seconds = static_cast<float>(level->displayMinutes * 60 + level->displaySeconds);
    return run;
}

float par() { return Json::parse(std::ifstream(levelRoute("Level21.par.json"))).at("par").get<float>(); }

// The race is run to the end both ways with three seeds: the waits at the traps
// and pistons take the luck out, so every run finishes with all twelve buttons and
// no death, past the plaza's wanderers and with the straight's hunter on its heels,
// the safe way a minute or more long and within par, the quick ways several seconds
// faster still.
TEST(Level21Play, BothWaysFinishTheRaceWithEveryButtonAndTheQuickWaysAreSecondsFaster) {
    for (unsigned seed : {12u, 3u, 31u}) {
        RaceRun safe = race("Level21.route.json", seed);
        RaceRun fast = race("Level21.fast.route.json", seed);
        for (const RaceRun* r : {&safe, &fast}) {
            EXPECT_TRUE(r->finished) << "seed " << seed << ": " << r->buttons << " buttons";
            EXPECT_FALSE(r->died) << "seed " << seed;
            EXPECT_EQ(r->buttons, 12) << "seed " << seed;
            EXPECT_LT(r->hunterNearest, 4.0f) << "seed " << seed << ": the hunter chased down the straight";
            EXPECT_EQ(r->enemiesLeft, 3u) << "seed " << seed << ": the plaza's rim keeps its wanderers in";
        }
        EXPECT_GE(safe.seconds, 60.0f) << "a long course";
        EXPECT_LE(safe.seconds, 90.0f);
        EXPECT_LT(safe.seconds, par()) << "a good run beats par";
        EXPECT_LE(fast.seconds, safe.seconds - 8) << "seed " << seed << ": the quick ways save several seconds";
    }
}

// The par is still a race's: the safe way, started after a quarter of a minute's look
// at the sign, is over it (a person's safe run beats it by 15 %, tools/levelgen/medals.py).
TEST(Level21Play, AHesitantRunIsOverPar) {
    ScenePlay play("Level21", BR_ASSET_DIR, DisplaySetup{}, levelRunOptions());
    ASSERT_TRUE(play.loaded());
    auto* level = play.find("Game/LevelController")->getComponent<LevelController>();
    auto route = loadRoute(levelRoute("Level21.route.json"));
    Waypoint look;
    look.at = level->initialPosition->transform().position();
    look.tolerance = 1.0f;
    look.wait = 15.0f;
    route.insert(route.begin(), look);
    play.seconds(0.5f);
    RouteFollower follower(play, [&] { return play.engine().findWithTag("Player"); });
    follower.follow(route, 180, [&] { return level->isFinish; });
    ASSERT_TRUE(level->isFinish) << follower.reached() << " waypoints, " << level->ButtonsTouch << " buttons";
    EXPECT_GT(level->displayMinutes * 60 + level->displaySeconds, par());
}

}  // namespace
