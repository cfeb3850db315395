// A level played by a route and told as the play-level tool tells it: a finish with
// its time and buttons, deaths by falling (and the restart after one), a run stuck at a
// closed door, and a route file that cannot be read.
#include "LevelRun.h"
#include "game/data/RecordFiles.h"
#include "support/LevelShots.h"
#include "support/ScenePlay.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

std::string fixture(const std::string& file) { return std::string(BR_TEST_FIXTURES) + "/level/" + file; }

// The play is opened with no scene, and the level is named only by `options.scene`, so the save
// below is on disk before runLevelByRoute gets hold of the play. Seed 12 and zero advert latency
// are the same for each test here, so two runs of one route can be compared.
LevelRunReport run(LevelRunOptions options) {
    ScenePlay play("", BR_ASSET_DIR, DisplaySetup{}, [](CommandLine& o) {
        o.ads = "fill";
        o.adsLatency = 0.0f;
        o.seed = 12;
    });
    // A play with no save logs "File not found" as an error. With one written first, the finished
    // run can be held to an empty error list.
    writeGameDataWithBackup((play.dataDir() / "save.dat").string(), GameData(1, 1, false));
    return runLevelByRoute(play, options);
}

TEST(LevelRunPlay, Level1ByItsRouteIsFinishedWithItsTimeAndEveryButton) {
    LevelRunReport r = run({.scene = "Level1", .routeFile = levelRoute("Level1.route.json"), .par = 12.0f});
    // A run with a fault has nothing else worth checking, so this stops the test.
    ASSERT_EQ(r.fault, "");
    EXPECT_TRUE(r.finished);
    EXPECT_TRUE(r.deaths.empty());
    EXPECT_FALSE(r.stuck.has_value());
    EXPECT_EQ(r.buttonsPressed, r.buttons);
    EXPECT_GT(r.buttons, 0);
    EXPECT_GT(r.seconds, 1.0f);
    // For example, 61.3 s of play shows as 1 minute 2 seconds, which is 62, and so is the
    // rounded-up 61.3.
    EXPECT_EQ(r.clockMinutes * 60 + r.clockSeconds, static_cast<int>(std::ceil(r.seconds))) << "the clock rounds up";
    EXPECT_GT(r.frames, static_cast<uint64_t>(r.seconds * 60));
    EXPECT_TRUE(r.errors.empty());
    std::string text = describeLevelRun(r);
    EXPECT_NE(text.find("Level1 by Level1.route.json: finished"), std::string::npos) << text;
    EXPECT_NE(text.find("par 12 s"), std::string::npos) << text;
}

TEST(LevelRunPlay, ARouteOffTheLedgeIsADeathAndASecondTryRestartsTheLevel) {
    LevelRunReport r = run({.scene = "Level1", .routeFile = fixture("Level1.off-ledge.route.json"), .tries = 2});
    ASSERT_EQ(r.fault, "");
    EXPECT_FALSE(r.finished);
    EXPECT_EQ(r.tries, 2);
    // Must hold before the loop, which would pass without checking anything on an empty list. The
    // same route is played on both tries, so each try adds one death.
    ASSERT_EQ(r.deaths.size(), 2u);
    for (const auto& [what, where] : r.deaths) {
        EXPECT_EQ(what, "fell off the level");
        EXPECT_LT(where.at.y, -5.0f) << "down in the fall volume";
        EXPECT_GT(where.at.x, 5.0f) << "off the start's right edge";
    }
    std::string text = describeLevelRun(r);
    EXPECT_NE(text.find("NOT finished"), std::string::npos) << text;
    EXPECT_NE(text.find("deaths            2 in 2 tries"), std::string::npos) << text;
}

TEST(LevelRunPlay, ARunAtAClosedDoorIsStuckThereAndSaysWhere) {
    LevelRunReport r = run({.scene = "Level4", .routeFile = fixture("Level4.closed-door.route.json"), .stuckSeconds = 4});
    ASSERT_EQ(r.fault, "");
    EXPECT_FALSE(r.finished);
    EXPECT_TRUE(r.deaths.empty());
    ASSERT_TRUE(r.stuck.has_value());
    EXPECT_EQ(r.stuck->waypoint, 7u) << "heading through the door";
    EXPECT_LT(r.stuck->at.z, 23.0f) << "in front of the wall (at z 23)";
    EXPECT_GT(r.stuck->at.z, 21.5f);
    EXPECT_EQ(r.buttonsPressed, 1);
    // 1200 frames are 20 s at 60 frames a second; the 4 s without progress account for 240 of
    // them.
    EXPECT_LT(r.frames, 60u * 20) << "given up well before the time allowed";
    EXPECT_NE(describeLevelRun(r).find("stuck             no waypoint reached for 4 s"), std::string::npos) << describeLevelRun(r);
}

TEST(LevelRunPlay, AnUnreadableRouteIsSaidAndNothingIsPlayed) {
    // The path climbs out of the fixtures' level folder to a JSON file that is a scene list and
    // not a route.
    LevelRunReport r = run({.scene = "Level1", .routeFile = fixture("../scenes/build.json")});
    EXPECT_NE(r.fault.find("build.json: "), std::string::npos) << "names the file: " << r.fault;
    EXPECT_NE(r.fault.find("waypoints"), std::string::npos) << "and what it lacks: " << r.fault;
    EXPECT_EQ(r.frames, 0u);
    EXPECT_NE(describeLevelRun(r).find("could not be played"), std::string::npos);
}

}  // namespace
