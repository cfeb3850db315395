#include "game/player/SimpleCharacterControl.h"
#include "platform/render/RenderService.h"
#include "support/RouteFollower.h"

#include <gtest/gtest.h>

namespace {

// The playground as a player meets it: a lap on the grass, a jump up a step, and the
// 65-degree slope that cannot be climbed. Pictures are saved along the way
// (playground_*.png in the test's folder) for a person to look at.
class PlaygroundPlay : public testing::Test {
protected:
    ScenePlay play{"Playground", BR_ASSET_DIR, DisplaySetup{DisplaySetup::Kind::Offscreen, 640, 360}};
    RouteFollower route{play, [this] { return play.engine().findWithTag("Player"); }};

    GameObject& player() { return *play.engine().findWithTag("Player"); }
    void picture(const std::string& name) {
        play.engine().services().get<RenderService>().captureScreenshot("playground_" + name + ".png");
        play.frames(1);
    }
};

TEST_F(PlaygroundPlay, ALapOnTheGrassComesBackToTheStart) {
    ASSERT_TRUE(play.loaded());
    play.seconds(0.5f);
    picture("start");
    Vec3 start = player().transform().position();
    std::vector<Waypoint> lap = {{{6, 0, -4}}, {{6, 0, -12}}, {{-6, 0, -12}}, {{-6, 0, -4}}, {start}};
    EXPECT_TRUE(route.follow(lap, 20)) << "reached " << route.reached() << " of " << lap.size();
    picture("lap");
    EXPECT_LT(glm::length(player().transform().position() - start), 1.0f);
    EXPECT_EQ(play.errorCount(), 0u);
}

TEST_F(PlaygroundPlay, AStepIsClimbedByJumpingOntoIt) {
    ASSERT_TRUE(play.loaded());
    play.seconds(0.5f);
    // Step 2 is 0.75 m high, at x 11; the run-up ends with a jump 1.5 m before it.
    std::vector<Waypoint> toStep = {{{11, 0, -2}}, {{11, 0, 2.6f}, true, 0.3f}, {{11, 0.75f, 6}}};
    EXPECT_TRUE(route.follow(toStep, 10));
    play.seconds(0.5f);
    picture("step");
    EXPECT_NEAR(player().transform().position().y, 0.75f, 0.1f) << "stands on the step";
    EXPECT_TRUE(player().getComponent<SimpleCharacterControl>()->m_isGrounded);
}

TEST_F(PlaygroundPlay, TheSteepSlopeCannotBeClimbed) {
    ASSERT_TRUE(play.loaded());
    play.seconds(0.5f);
    std::vector<Waypoint> up = {{{0, 0, 2}}, {{0, 5, 12}}};
    float highest = 0;
    route.follow(up, 4, [&] {
        highest = std::max(highest, player().transform().position().y);
        return false;
    });
    picture("slope65");
    EXPECT_LT(highest, 1.0f) << "the 65-degree face is a wall";
    EXPECT_LT(player().transform().position().z, 6.0f);
}

TEST_F(PlaygroundPlay, RunningIntoTheSteepSlopeKeepsTheCharacterSteady) {
    ASSERT_TRUE(play.loaded());
    play.seconds(0.5f);
    // Up to the foot of the 65-degree face, then keep pushing into it for three seconds.
    std::vector<Waypoint> toFoot = {{{0, 0, 1.5f}}};
    ASSERT_TRUE(route.follow(toFoot, 4));
    play.script("0 pad connect 0\n0 pad axis 0 lefty -1\n");
    play.seconds(1.0f);  // reaches the face
    auto& control = *player().getComponent<SimpleCharacterControl>();
    int airborne = 0;
    float lowest = 1e9f, highest = -1e9f;
    bool wasGrounded = control.m_isGrounded;
    for (int i = 0; i < 180; ++i) {
        play.frames(1);
        if (wasGrounded && !control.m_isGrounded) ++airborne;
        wasGrounded = control.m_isGrounded;
        float y = player().transform().position().y;
        lowest = std::min(lowest, y);
        highest = std::max(highest, y);
    }
    std::printf("into the 65-degree slope: left the ground %d times, height %.3f..%.3f m\n", airborne, lowest, highest);
    EXPECT_EQ(airborne, 0) << "no jump pose while pushing into the face";
    EXPECT_LT(highest - lowest, 0.05f) << "no bobbing";
    EXPECT_GT(player().transform().position().z, 2.5f) << "pushed right up to the face";
}

// Running at the wall, straight or slanting, the character stops where its capsule
// (radius 0.35 m) touches the face and slides along it: it used to sink half a metre
// into the wall while pushing, and its body showed through it.
TEST_F(PlaygroundPlay, RunningIntoTheWallStopsAtItsFace) {
    ASSERT_TRUE(play.loaded());
    play.seconds(0.5f);
    const float face = 15.5f, radius = 0.35f;
    struct Push {
        float right, up;
        float slide;  // at least this far along the wall, metres
    };
    for (Push push : {Push{0, 1, 0}, Push{0.6f, 0.8f, 1.5f}}) {
        player().transform().setPosition(Vec3(-5, 0.05f, 12));
        play.frames(30);
        auto& input = play.engine().services().get<InputSystem>();
        input.handlePadConnect(0);
        input.handlePadAxis(0, PadAxis::LeftX, push.right);
        input.handlePadAxis(0, PadAxis::LeftY, -push.up);
        play.seconds(1.0f);  // reaches the wall
        float x0 = player().transform().position().x, deepest = 0;
        for (int i = 0; i < 120; ++i) {
            play.frames(1);
            deepest = std::max(deepest, player().transform().position().z - (face - radius));
        }
        input.handlePadAxis(0, PadAxis::LeftX, 0);
        input.handlePadAxis(0, PadAxis::LeftY, 0);
        play.frames(2);
        // Held at the face; a frame's run (8 cm) in at most, pushed out on the next step.
        float z = player().transform().position().z;
        EXPECT_NEAR(z, face - radius, 0.03f) << "pushing (" << push.right << ", " << push.up << ")";
        EXPECT_LT(deepest, 0.09f) << "into the wall, pushing (" << push.right << ", " << push.up << ")";
        EXPECT_GE(player().transform().position().x - x0, push.slide - 0.01f) << "along the wall";
    }
}

TEST_F(PlaygroundPlay, TheLowestStepIsStillRunUpOnto) {
    // Steep faces are slid along, but a 0.25 m step lifts the running character onto it.
    ASSERT_TRUE(play.loaded());
    play.seconds(0.5f);
    std::vector<Waypoint> onto = {{{8, 0, 2}}, {{8, 0.25f, 6}}};
    EXPECT_TRUE(route.follow(onto, 4));
    EXPECT_NEAR(player().transform().position().y, 0.25f, 0.05f);
}

}  // namespace
