// Level3 as a player meets it: each of its three drawbridges stays up until its button
// is pressed and then lies flat across its chasm. Pictures of the start and of the
// ledge where the long leap goes (the level's hardest spot) are taken by
// LevelPicturesPlayTest.cpp.
#include "game/level/LevelController.h"
#include "game/player/SimpleCharacterControl.h"
#include "platform/render/RenderService.h"
#include "support/LevelShots.h"
#include "support/RouteFollower.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace {

// The deck's pitch: about -72 raised, 0 lowered.
float deckPitch(ScenePlay& play, const char* bridge) {
    GameObject* hinge = play.find(std::string("Mechanisms/") + bridge + "/Hinge");
    if (!hinge) return 1e9f;
    float a = std::fmod(hinge->transform().localEulerAngles().x + 540.0f, 360.0f) - 180.0f;
    return a;
}

TEST(Level3Play, EachBridgeLowersOnlyWhenItsButtonIsPressed) {
    ScenePlay play("Level3", BR_ASSET_DIR, DisplaySetup{}, [](CommandLine& o) { o.seed = 12; });
    ASSERT_TRUE(play.loaded());
    // The raised state's clip swings the deck up in its first 1.2 s.
    play.seconds(1.5f);
    EXPECT_NEAR(deckPitch(play, "Bridge"), -72, 1);
    EXPECT_NEAR(deckPitch(play, "Far Bridge"), -72, 1);
    EXPECT_NEAR(deckPitch(play, "Last Bridge"), -72, 1);
    // The route to the second button, which lowers the first bridge only.
    auto route = loadRoute(std::string(BR_ASSET_DIR) + "/scenes/Level3.route.json");
    route.resize(7);
    RouteFollower follower(play, [&] { return play.engine().findWithTag("Player"); });
    ASSERT_TRUE(follower.follow(route, 20));
    play.seconds(1.5f);
    auto* level = play.find("Game/LevelController")->getComponent<LevelController>();
    EXPECT_EQ(level->ButtonsTouch, 2);
    EXPECT_NEAR(deckPitch(play, "Bridge"), 0, 1) << "lowered across the chasm";
    EXPECT_NEAR(deckPitch(play, "Far Bridge"), -72, 1) << "still up: its button is not pressed yet";
    EXPECT_NEAR(deckPitch(play, "Last Bridge"), -72, 1) << "still up: its button is not pressed yet";
    // On to the orchard's second button, which lowers the last bridge.
    route = loadRoute(std::string(BR_ASSET_DIR) + "/scenes/Level3.route.json");
    auto last = std::find_if(route.begin(), route.end(), [](const Waypoint& w) { return w.wait > 0 && w.at.z > 65; });
    ASSERT_NE(last, route.end()) << "the route waits at the last bridge's head";
    GameObject* p = play.engine().findWithTag("Player");
    ASSERT_NE(p, nullptr);
    p->transform().setPosition(Vec3(-0.5f, 1.55f, 58.5f));
    play.frames(10);
    ASSERT_TRUE(follower.follow(std::vector<Waypoint>(last - 5, last), 10)) << "the orchard's two buttons";
    play.seconds(1.5f);
    EXPECT_EQ(level->ButtonsTouch, 4);
    EXPECT_NEAR(deckPitch(play, "Last Bridge"), 0, 1) << "lowered across the last chasm";
}

// The fast way's leap over the last chasm's corner, from the orchard onto the goal's
// spur, with the last bridge still up: taken at the edge it lands, taken a stride early
// it falls into the chasm.
TEST(Level3Play, TheLeapOverTheLastChasmsCornerLandsOnlyFromTheEdge) {
    for (float takeOff : {72.4f, 71.0f}) {
        ScenePlay play("Level3", BR_ASSET_DIR, DisplaySetup{}, [](CommandLine& o) { o.seed = 12; });
        ASSERT_TRUE(play.loaded());
        play.seconds(0.5f);
        GameObject* p = play.engine().findWithTag("Player");
        ASSERT_NE(p, nullptr);
        p->transform().setPosition(Vec3(-7, 1.55f, 66));
        play.seconds(0.3f);
        RouteFollower follower(play, [&] { return p; });
        follower.follow({{{-7, 1.5f, 68}, false, 0.5f}, {{-6.9f, 1.5f, takeOff}, true, 0.3f}, {{-6.5f, 1.5f, 79.5f}, false, 0.8f, true}},
                        5);
        play.seconds(1.5f);
        bool landed = takeOff > 72;
        EXPECT_NEAR(deckPitch(play, "Last Bridge"), -72, 1) << "still up: its button is not pressed";
        EXPECT_EQ(p->getComponent<SimpleCharacterControl>()->enabled(), landed) << "taking off at z " << takeOff;
        if (landed) EXPECT_NEAR(p->transform().position().y, 1.5f, 0.2f) << "on the goal";
        else EXPECT_LT(p->transform().position().y, 0.0f) << "in the chasm";
    }
}

}  // namespace
