// Level4 as a player meets it: a door stays shut until its button is pressed, and its
// wall is too high to jump from the floor before it, so the buttons go in order.
// Pictures of the start and of the leap onto the court behind the first door (the
// level's hardest spot) are taken by LevelPicturesPlayTest.cpp.
#include "game/level/LevelController.h"
#include "game/player/SimpleCharacterControl.h"
#include "platform/render/RenderService.h"
#include "support/LevelShots.h"
#include "support/RouteFollower.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

// A player skipping the terrace's button runs at the shut door, then jumps at the wall
// beside it from the terrace's edge: neither way leads past the wall.
TEST(Level4Play, TheFirstWallHoldsUntilItsButtonIsPressed) {
    ScenePlay play("Level4", BR_ASSET_DIR, DisplaySetup{}, [](CommandLine& o) { o.seed = 12; });
    ASSERT_TRUE(play.loaded());
    play.seconds(0.5f);
    GameObject* p = play.engine().findWithTag("Player");
    ASSERT_NE(p, nullptr);
    RouteFollower follower(play, [&] { return p; });
    p->transform().setPosition(Vec3(3, 1.05f, 12));
    EXPECT_FALSE(follower.follow({{{3, 0, 30}, false, 0.4f}}, 3)) << "the shut door lets nobody through";
    EXPECT_LT(p->transform().position().z, 23.0f);
    p->transform().setPosition(Vec3(-3, 1.05f, 13));
    bool through = follower.follow({{{-3, 1, 17.3f}, true, 0.3f}, {{-3, 0, 30}, false, 0.4f}}, 4);
    EXPECT_FALSE(through) << "nor a jump at the wall";
    EXPECT_LT(p->transform().position().z, 23.0f);
    // Its button opens it.
    p->transform().setPosition(Vec3(-2.5f, 1.05f, 11));
    EXPECT_TRUE(follower.follow({{{-2.5f, 1, 10.7f}, true, 0.3f}, {{-2.5f, 1.77f, 15}, false, 0.6f, true}}, 4));
    play.seconds(1.5f);
    EXPECT_TRUE(follower.follow({{{3, 0, 21.5f}, false, 0.5f}, {{3, 0, 25.5f}, false, 0.5f}}, 6)) << "through the open door";
    auto* level = play.find("Game/LevelController")->getComponent<LevelController>();
    EXPECT_EQ(level->ButtonsTouch, 1);
}

// The buttons open the doors in order: each press opens its own door only (the court's
// the second, the garden's the third), so the way on stays shut until the button before
// it is pressed.
TEST(Level4Play, EachButtonOpensItsOwnDoorOnly) {
    ScenePlay play("Level4", BR_ASSET_DIR, DisplaySetup{}, [](CommandLine& o) { o.seed = 12; });
    ASSERT_TRUE(play.loaded());
    play.seconds(1.0f);
    const char* doors[] = {"Door 1", "Door 2", "Door 3"};
    auto open = [&](const char* door) {
        GameObject* panel = play.find(std::string("Mechanisms/") + door + "/Panel");
        return panel && panel->transform().localPosition().y > 3.0f;
    };
    for (const char* door : doors) EXPECT_FALSE(open(door)) << door << " is shut at the start";
    GameObject* buttons = play.find("ButtonsCollection");
    GameObject* p = play.engine().findWithTag("Player");
    ASSERT_TRUE(buttons && p);
    auto* level = play.find("Game/LevelController")->getComponent<LevelController>();
    // Buttons 2, 3 and 4, each landed on from a drop, open doors 1, 2 and 3.
    for (int n = 0; n < 3; ++n) {
        p->transform().setPosition(buttons->transform().child(n + 1).position() + Vec3(0, 1.5f, 0));
        play.seconds(1.2f);
        EXPECT_EQ(level->ButtonsTouch, n + 1);
        for (int d = 0; d < 3; ++d) EXPECT_EQ(open(doors[d]), d <= n) << doors[d] << " after button " << n + 2;
    }
}

// The fast way round the third wall's end: along the parapet outside the lane, over its
// gap beside the wall's end and up onto the far parapet, the door still shut. Taken at
// the gap's edge the leap lands; taken a stride early it falls out of the level.
TEST(Level4Play, TheLeapPastTheThirdWallsEndLandsOnlyFromTheEdge) {
    for (float takeOff : {70.4f, 69.0f}) {
        ScenePlay play("Level4", BR_ASSET_DIR, DisplaySetup{}, [](CommandLine& o) { o.seed = 12; });
        ASSERT_TRUE(play.loaded());
        play.seconds(0.5f);
        GameObject* p = play.engine().findWithTag("Player");
        ASSERT_NE(p, nullptr);
        p->transform().setPosition(Vec3(-11.2f, 1.05f, 62));
        play.seconds(0.3f);
        RouteFollower follower(play, [&] { return p; });
        follower.follow({{{-11.2f, 1, 64}, false, 0.5f}, {{-11.2f, 1, takeOff}, true, 0.3f}, {{-11.2f, 2, 76}, false, 0.8f, true}}, 5);
        play.seconds(1.5f);
        bool landed = takeOff > 70;
        EXPECT_EQ(p->getComponent<SimpleCharacterControl>()->enabled(), landed) << "taking off at z " << takeOff;
        if (landed) EXPECT_NEAR(p->transform().position().y, 2, 0.2f) << "on the far parapet, past the wall";
        else EXPECT_LT(p->transform().position().y, -1.0f) << "fallen beside the wall's end";
    }
}

}  // namespace
