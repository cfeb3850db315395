/*
 * Puts a physics character on floors, slopes, ledges and walls made in code and checks how its
 * controller grounds, jumps, walks, stops and dies. Each test builds the ground, adds the
 * character, lets it settle for a moment and then scripts keys while frames run. Results are read
 * from the character's position, its public fields and the animator's parameters. Triggers stay
 * set until something resets them, so tests clear one by hand before waiting for it to fire again.
 */
#include "PlayerWorld.h"

#include <gtest/gtest.h>

namespace {

class CharacterControlTest : public testing::Test {
protected:
    PlayerWorld world;
    // Refers to a member of world, so it has to stay declared after it.
    ScenePlay& play = world.play;

    Animator& anim(SimpleCharacterControl& c) { return *c.m_animation.get(); }
};

struct SlopeCase {
    float degrees;
    bool grounded;
};

TEST_F(CharacterControlTest, GroundCountsUpToSixtyDegreesOfSlope) {
    // The last two cases close in on the limit from both sides. The upward part of a slope's unit
    // normal is cos 55 = 0.57 and cos 65 = 0.42, with cos 60 = 0.5 between them.
    const SlopeCase cases[] = {{0, true}, {30, true}, {55, true}, {65, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.degrees);
        // Each case gets a world of its own instead of the fixture's, so the slope and character
        // of the case before are not in the way.
        PlayerWorld w;
        w.floor("Slope", {0, -0.5f, 0}, {20, 1, 20}, c.degrees);
        auto& player = w.character({0, 0.5f, 0});
        bool everGrounded = false;
        for (int i = 0; i < 60; ++i) {
            w.play.frames(1);
            // Collected over all 60 frames, because a character on a steep slope can touch it and
            // slide on. Looking only at the last frame could miss the contact.
            everGrounded |= player.m_isGrounded;
        }
        EXPECT_EQ(everGrounded, c.grounded);
    }
}

TEST_F(CharacterControlTest, LeavingOneOfTwoFloorsKeepsTheCharacterGrounded) {
    // The two boxes meet at x = 0, right under the character, so its capsule of radius 0.3 rests
    // on both and two contacts are recorded.
    GameObject& left = world.floor("Left", {-1, -0.5f, 0}, {2, 1, 4});
    GameObject& right = world.floor("Right", {1, -0.5f, 0}, {2, 1, 4});
    auto& player = world.character({0, 0.05f, 0});
    play.seconds(0.5f);
    ASSERT_TRUE(player.m_isGrounded);
    EXPECT_EQ(player.m_collisions.size(), 2u);
    left.getComponent<BoxCollider>()->setEnabled(false);
    play.frames(2);
    // Losing one contact must remove only that entry. The grounded flag may drop only when the
    // last one goes, which the second half checks.
    EXPECT_TRUE(player.m_isGrounded);
    EXPECT_EQ(player.m_collisions.size(), 1u);
    right.getComponent<BoxCollider>()->setEnabled(false);
    play.frames(2);
    EXPECT_FALSE(player.m_isGrounded);
    EXPECT_TRUE(player.m_collisions.empty());
}

TEST_F(CharacterControlTest, AWallNeverGrounds) {
    // The box is 1 deep around z = 0.8, so its near face is at z = 0.3. That is the capsule's
    // radius, and the character at z = 0 touches it from the start.
    world.floor("Wall", {0, 5, 0.8f}, {10, 10, 1});  // a wall the character leans on, no floor
    auto& player = world.character({0, 1, 0});
    play.script("0.0 key down W\n");
    bool everGrounded = false;
    for (int i = 0; i < 30; ++i) {
        play.frames(1);
        everGrounded |= player.m_isGrounded;
    }
    EXPECT_FALSE(everGrounded);
}

TEST_F(CharacterControlTest, WalkingOffALedgeFiresJumpWithoutSoundOrImpulse) {
    world.floor("Ledge", {0, -0.5f, 0}, {2, 1, 2});
    auto& player = world.character({0, 0.05f, 0});
    play.seconds(0.3f);
    ASSERT_TRUE(player.m_isGrounded);
    EXPECT_TRUE(anim(player).GetBool("Land")) << "standing at the first frame update lands once";
    // Clears a trigger left over from settling, so the loop below can only see one raised by
    // leaving the ledge.
    anim(player).ResetTrigger("Jump");
    // The camera looks along +Z: W runs forward, off the ledge.
    play.script("0.0 key down W\n");
    float highest = player.transform().position().y;
    bool jumped = false;
    // The ledge ends 1 unit ahead, well within 90 frames at a speed of 5. The loop stops at the
    // first Jump, so height and velocity are read just as the character leaves the ground.
    for (int i = 0; i < 90 && !jumped; ++i) {
        play.frames(1);
        highest = std::max(highest, player.transform().position().y);
        jumped = anim(player).GetBool("Jump");
    }
    EXPECT_TRUE(jumped);
    EXPECT_EQ(world.soundObjects(), 0u);
    EXPECT_LT(highest, 0.1f) << "no impulse when walking off";
    // A real jump would show an upward velocity here, while walking off leaves only the fall.
    EXPECT_LE(player.m_body->velocity().y, 0.01f);
}

TEST_F(CharacterControlTest, HoldingJumpJumpsAgainOnLanding) {
    world.floor("Floor", {0, -0.5f, 0}, {20, 1, 20});
    auto& player = world.character({0, 0.05f, 0});
    play.seconds(0.3f);
    play.script("0.0 key down Space\n");
    std::vector<float> jumpTimes;
    // The time stamp changes with each jump. Reading it before the loop keeps its starting value
    // from being counted as one.
    float last = player.m_jumpTimeStamp;
    for (int i = 0; i < 240; ++i) {
        play.frames(1);
        if (player.m_jumpTimeStamp != last) jumpTimes.push_back(player.m_jumpTimeStamp);
        last = player.m_jumpTimeStamp;
    }
    ASSERT_GE(jumpTimes.size(), 2u);
    // Jumps are at least 0.25 s apart, less a little for float rounding. The check at the end asks
    // for more than 0.5 s between the first two, so it is the flight and not this minimum that
    // spaces them.
    for (size_t i = 1; i < jumpTimes.size(); ++i) EXPECT_GE(jumpTimes[i] - jumpTimes[i - 1], 0.25f - 1e-4f);
    // Only one is asked for although there were several jumps, because sound objects remove
    // themselves when their clip is over and the early ones may be gone by now.
    EXPECT_GE(world.soundObjects(), 1u) << "each jump plays a sound";
    // A jump leaves the ground; pressing in the air does nothing until landing.
    EXPECT_GT(jumpTimes[1] - jumpTimes[0], 0.5f);
}

TEST_F(CharacterControlTest, TheWalkKeyScalesSpeedToAThird) {
    world.floor("Floor", {0, -0.5f, 0}, {100, 1, 100});
    auto& player = world.character({0, 0.05f, 0});
    play.seconds(0.3f);
    // Returns the distance covered in one second, which equals the speed. The second before it
    // leaves out the acceleration, and the one after the keys are released lets the character
    // stop, so the next run starts from rest.
    auto speedOver = [&](const char* keys) {
        play.script(keys);
        play.seconds(1);  // reach full speed
        float z0 = player.transform().position().z;
        play.seconds(1);
        float speed = player.transform().position().z - z0;
        play.script("0.0 key up W\n0.0 key up Left Shift\n");
        play.seconds(1);
        return speed;
    };
    float run = speedOver("0.0 key down W\n");
    float walk = speedOver("0.0 key down W\n0.0 key down Left Shift\n");
    EXPECT_NEAR(run, 5.0f, 0.25f);
    // With a move speed of 5, running covers about 5 units in the second and walking about 5 *
    // 0.33 = 1.65.
    EXPECT_NEAR(walk / run, 0.33f, 0.03f);
}

TEST_F(CharacterControlTest, ReleasingTheInputSlowsSmoothlyAndKeepsTheFacing) {
    world.floor("Floor", {0, -0.5f, 0}, {100, 1, 100});
    auto& player = world.character({0, 0.05f, 0});
    play.script("0.3 key down D\n1.3 key up D\n");
    // One frame past the release at 1.3 s, so the key is already up when the next frame's step is
    // measured.
    play.seconds(1.3f + 1.0f / 60);
    float x0 = player.transform().position().x;
    play.frames(1);
    float firstStep = player.transform().position().x - x0;
    EXPECT_GT(firstStep, 0.0f) << "still moving the frame after release";
    play.seconds(1);
    float x1 = player.transform().position().x;
    play.frames(1);
    // Compares the distance of a single frame with that of the first frame after release. A second
    // later it must have shrunk to less than a tenth.
    EXPECT_LT(player.transform().position().x - x1, firstStep * 0.1f);
    EXPECT_NEAR(player.transform().eulerAngles().y, 90.0f, 1.0f) << "faces right, where it ran";
}

TEST_F(CharacterControlTest, DeathIgnoresInputAndStopsTheGroundedParameter) {
    world.floor("Floor", {0, -0.5f, 0}, {20, 1, 20});
    auto& player = world.character({0, 0.05f, 0});
    play.seconds(0.3f);
    player.Die();
    EXPECT_FALSE(player.Life);
    EXPECT_TRUE(anim(player).GetBool("Death"));
    // Cleared so that the check at the end can only pass if the second Die() sets it again.
    anim(player).ResetTrigger("Death");
    Vec3 at = player.transform().position();
    play.script("0.0 key down W\n0.0 key down Space\n");
    play.seconds(1);
    EXPECT_NEAR(glm::length(player.transform().position() - at), 0.0f, 0.02f);
    // The character still stands on the floor, so a controller that went on publishing would set
    // this back to true within the two frames.
    anim(player).SetBool("Grounded", false);
    play.frames(2);
    EXPECT_FALSE(anim(player).GetBool("Grounded")) << "no longer published";
    player.Die();
    EXPECT_TRUE(anim(player).GetBool("Death")) << "a second death fires again";
}

TEST_F(CharacterControlTest, TankModeNeverMovesButPublishesGrounded) {
    world.floor("Floor", {0, -0.5f, 0}, {20, 1, 20});
    auto& player = world.character({0, 0.05f, 0}, ControlMode::Tank);
    play.script("0.0 key down W\n0.0 key down Space\n");
    play.seconds(1);
    EXPECT_NEAR(player.transform().position().z, 0.0f, 0.01f);
    // The floor is at 0, so staying below 0.1 with Space held for the whole second rules out a
    // jump.
    EXPECT_LT(player.transform().position().y, 0.1f);
    EXPECT_TRUE(anim(player).GetBool("Grounded"));
}

TEST_F(CharacterControlTest, AnUnknownControlModeIsLoggedEveryFrame) {
    world.floor("Floor", {0, -0.5f, 0}, {20, 1, 20});
    auto& player = world.character({0, 0.05f, 0});
    // A value for which the controller has no mode. It must log and carry on, at least once in
    // each of the three frames.
    player.m_controlMode = static_cast<ControlMode>(7);
    play.frames(3);
    EXPECT_GE(world.engine().log().count("Unsupported state"), 3u);
}

}  // namespace
