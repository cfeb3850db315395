// Level8 as a player meets it: the ram behind the yard's runway pushes along the way,
// and riding its push is the only way over the chasm; in the gallery pistons on both
// sides shove whoever stands in front of them off the lane, so the route waits for each
// head to draw back in. Pictures of its start, of the ram and of the gallery are taken
// by LevelPicturesPlayTest.cpp.
#include "platform/render/RenderService.h"
#include "support/LevelShots.h"
#include "support/RouteFollower.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace {

// The ram's spot in front of its face, the take-off at the yard's edge and the landing
// on the deck beyond the 6.5 m chasm (level8 in tools/levelgen/gen_ladder.py).
const Vec3 kRamSpot(2.5f, 0.5f, 15.4f);
constexpr float kHeadHalfOut = 13.5f;  // the ram's root at z 12.5, its head 1 m out
const Waypoint kTakeOff{{2.5f, 0.5f, 18.5f}, true, 0.3f};
const Waypoint kLanding{{2.5f, 0.0f, 31.0f}, false, 0.8f, true};

// Standing in front of the ram as its head comes out, then running on and jumping at the
// yard's edge, carries the player over the chasm onto the deck; the same run and jump
// with the ram switched off falls short into the chasm: the push is the way over.
TEST(Level8Play, RidingTheRamsPushCarriesThePlayerOverTheChasm) {
    for (bool running : {true, false}) {
        ScenePlay play("Level8", BR_ASSET_DIR, DisplaySetup{}, [](CommandLine& o) { o.seed = 12; });
        ASSERT_TRUE(play.loaded());
        play.seconds(0.2f);
        GameObject* p = play.engine().findWithTag("Player");
        ASSERT_NE(p, nullptr);
        GameObject* head = play.find("Mechanisms/Ram/Head");
        ASSERT_NE(head, nullptr);
        if (!running) play.find("Mechanisms/Ram")->setActive(false);
        // In front of the face while the head is in (it comes out every 6 s).
        for (int f = 0; f < 8 * 60 && head->transform().position().z > kHeadHalfOut; ++f) play.frames(1);
        p->transform().setPosition(kRamSpot + Vec3(0, 0.05f, 0));
        RouteFollower follower(play, [&] { return p; });
        Waypoint spot{kRamSpot, false, 0.25f};
        if (running) {
            spot.waitFor = "Mechanisms/Ram/Head";
            spot.below = kHeadHalfOut;
            spot.axis = 2;
            spot.rising = true;
        }
        follower.follow({spot, kTakeOff, kLanding}, 12);
        Vec3 at = p->transform().position();
        if (running) {
            EXPECT_GT(at.z, 25.5f) << "over the chasm (z 19 to 25.5)";
            EXPECT_GT(at.y, -0.2f) << "standing on the deck";
        } else {
            EXPECT_LT(at.y, -1.0f) << "a jump alone falls into the chasm";
        }
    }
}

// Standing in front of the gallery's first piston when its head comes out ends off the
// lane's right edge; standing there as long with the piston switched off keeps the
// player on the lane.
TEST(Level8Play, AGalleryPistonShovesAPlayerInFrontOfItOffTheLane) {
    for (bool running : {true, false}) {
        ScenePlay play("Level8", BR_ASSET_DIR, DisplaySetup{}, [](CommandLine& o) { o.seed = 12; });
        ASSERT_TRUE(play.loaded());
        if (!running) play.find("Mechanisms/Piston A")->setActive(false);
        play.seconds(0.2f);
        GameObject* p = play.engine().findWithTag("Player");
        ASSERT_NE(p, nullptr);
        p->transform().setPosition(Vec3(0, 0.05f, 44));
        float furthest = 0, lowest = 1;
        for (int f = 0; f < 4 * 60; ++f) {
            play.frames(1);
            Vec3 at = play.engine().findWithTag("Player")->transform().position();
            furthest = std::max(furthest, at.x);
            lowest = std::min(lowest, at.y);
        }
        if (running) {
            EXPECT_GT(furthest, 1.5f) << "shoved past the lane's edge (x 1.2)";
            EXPECT_LT(lowest, -0.4f) << "and off it";
        } else {
            EXPECT_LT(furthest, 0.5f);
            EXPECT_GT(lowest, -0.2f);
        }
    }
}

}  // namespace
