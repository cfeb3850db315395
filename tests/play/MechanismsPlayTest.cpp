// The Mechanisms ground played headless with scripted input: a minute without errors, a
// spike that ends the run, a jump pad that throws higher than a jump, and the buttons that
// lower the bridge and open the door; the piston's and the spikes' sounds each have a sign
// to see at the same cue.
#include "game/mechanisms/PistonController.h"
#include "game/mechanisms/WaterController.h"
#include "game/player/SimpleCharacterControl.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/RenderService.h"
#include "support/ScenePlay.h"

#include <gtest/gtest.h>

namespace {

struct Ground {
    ScenePlay play{"Mechanisms"};
    Ground() {
        EXPECT_TRUE(play.loaded());
        play.frames(2);
    }
    GameObject& player() {
        GameObject* p = play.engine().findWithTag("Player");
        if (!p) throw std::runtime_error("the ground has no player");
        return *p;
    }
    GameObject& object(std::string_view path) {
        GameObject* g = play.find(path);
        if (!g) throw std::runtime_error("the ground has no " + std::string(path));
        return *g;
    }
    void place(Vec3 at) {
        player().transform().setPosition(at);
        player().getComponent<Rigidbody>()->setVelocity(Vec3(0));
    }
    bool gameOver() { return object("Game UI/Canvas/Panel GameOver").activeInHierarchy(); }
    bool action(std::string_view path) { return object(path).getComponent<Animator>()->GetBool("Action"); }
};

TEST(MechanismsGround, PlaysAMinuteWithoutErrors) {
    Ground g;
    // A stroll on the near ground, clear of the traps, while every mechanism runs.
    g.play.script(
        "0.5 key down W\n2.0 key up W\n2.0 key down A\n3.0 key up A\n3.0 key down S\n4.0 key up S\n"
        "4.5 key down Space\n4.7 key up Space\n");
    g.play.seconds(60);
    EXPECT_EQ(g.play.unexpectedErrors(), "");
}

TEST(MechanismsGround, WalkingOntoASpikeShowsTheGameOverPanel) {
    Ground g;
    g.play.seconds(0.5f);
    ASSERT_TRUE(g.action("Mechanisms/Spike Trap 2")) << "the second trap starts with its spikes up";
    g.place({3.5f, 0.05f, -3});
    g.play.seconds(0.3f);
    ASSERT_FALSE(g.gameOver());
    g.play.script("0.0 key down D\n1.0 key up D\n");
    g.play.seconds(1.0f);
    EXPECT_TRUE(g.gameOver());
    EXPECT_FALSE(g.player().getComponent<SimpleCharacterControl>()->enabled());
    EXPECT_FALSE(g.object("Game UI/Canvas/Panel Principal").activeInHierarchy());
}

TEST(MechanismsGround, SunkSpikesLetThePlayerCross) {
    Ground g;
    g.play.seconds(0.3f);
    ASSERT_FALSE(g.action("Mechanisms/Spike Trap 1")) << "the first trap starts with its spikes down";
    g.place({3.5f, 0.05f, -6});
    g.play.script("0.0 key down D\n1.0 key up D\n");
    g.play.seconds(1.2f);
    EXPECT_GT(g.player().transform().position().x, 7.5f) << "the player walked over the trap";
    EXPECT_FALSE(g.gameOver());
}

// What warns by ear warns by eye as well, in the same frame: the spike trap's glow lights
// as its sound switches on (the rise), the piston's lamp as its sound plays (each move: the
// sound, the push zone and the lamp answer one listener list), and both go out again
// before the next move.
TEST(MechanismsGround, TheWarningSoundsHaveASignToSeeAtTheSameCue) {
    Ground g;
    g.place({-12, 0.05f, 6});  // clear of every trap
    GameObject& sound = g.object("Mechanisms/Spike Trap 1/Sound");
    GameObject& glow = g.object("Mechanisms/Spike Trap 1/Glow");
    GameObject& lamp = g.object("Mechanisms/Piston/Lamp");
    auto& zone = *g.object("Mechanisms/Piston/Head/Push Zone").getComponent<Brambel::Core::Plataforms::PistonController>();
    bool soundWas = sound.activeSelf(), glowWas = glow.activeSelf(), zoneWas = zone.isActive, lampWas = lamp.activeSelf();
    int rises = 0, moves = 0, glowFrames = 0, longestGlow = 0, lampFrames = 0;
    for (int frame = 0; frame < 60 * 9; ++frame) {
        g.play.frames(1);
        bool soundNow = sound.activeSelf(), glowNow = glow.activeSelf();
        if (soundNow && !soundWas) {
            ++rises;
            EXPECT_TRUE(glowNow && !glowWas) << "the glow lights in the frame the spikes' sound starts (frame " << frame << ")";
        } else if (glowNow && !glowWas) {
            ADD_FAILURE() << "the glow lit without the sound (frame " << frame << ")";
        }
        glowFrames = glowNow ? glowFrames + 1 : 0;
        longestGlow = std::max(longestGlow, glowFrames);
        if (zone.isActive != zoneWas) {
            ++moves;
            EXPECT_TRUE(lamp.activeSelf() && !lampWas) << "the lamp lights as the piston moves (frame " << frame << ")";
        }
        lampFrames += lamp.activeSelf() ? 1 : 0;
        soundWas = soundNow, glowWas = glowNow, zoneWas = zone.isActive, lampWas = lamp.activeSelf();
    }
    EXPECT_GE(rises, 2);
    EXPECT_GE(moves, 4);
    EXPECT_LE(longestGlow, 40) << "the glow fades within about half a second";
    EXPECT_LE(lampFrames, moves * 20) << "the lamp blinks for under half a second a move";
    EXPECT_EQ(g.play.unexpectedErrors(), "");
}

TEST(MechanismsGround, AJumpPadThrowsThePlayerHigherThanAJumpReaches) {
    Ground g;
    g.place({-8.5f, 0.05f, -5});
    g.play.seconds(0.3f);
    g.play.script("0.0 key down D\n0.6 key up D\n");
    float highest = 0;
    for (int i = 0; i < 150; ++i) {
        g.play.frames(1);
        highest = std::max(highest, g.player().transform().position().y);
    }
    // A jump lifts the feet 1.49 m (docs/level-design.md); the pad throws at 8 m/s.
    EXPECT_GT(highest, 2.8f);
}

TEST(MechanismsGround, TheButtonsLowerTheBridgeAndOpenTheDoor) {
    Ground g;
    ASSERT_FALSE(g.action("Mechanisms/Bridge"));
    g.place({-8, 1.6f, 3});  // over the bridge's button
    g.play.seconds(1.0f);
    EXPECT_TRUE(g.action("Mechanisms/Bridge"));
    g.play.seconds(1.5f);
    EXPECT_NEAR(g.object("Mechanisms/Bridge/Hinge").transform().localEulerAngles().x, 0, 0.5f);

    // Across the lowered bridge to the far side of the gap.
    g.place({-8, 0.05f, 8});
    g.play.script("0.0 key down W\n2.2 key up W\n");
    g.play.seconds(2.5f);
    Vec3 p = g.player().transform().position();
    EXPECT_GT(p.z, 17);
    EXPECT_GT(p.y, -0.2f);

    ASSERT_FALSE(g.action("Mechanisms/Door"));
    g.place({8, 1.6f, 20});  // over the door's button
    g.play.seconds(2.0f);
    EXPECT_TRUE(g.action("Mechanisms/Door"));
    EXPECT_NEAR(g.object("Mechanisms/Door/Panel").transform().localPosition().y, 3.3f, 0.01f);
    EXPECT_EQ(g.play.unexpectedErrors(), "");
}

}  // namespace

namespace {

// The ground as a player sees it, rendered offscreen; pictures are saved in the test's
// folder (mechanisms_*.png) for a person to look at.
class MechanismsPictures : public testing::Test {
protected:
    ScenePlay play{"Mechanisms", BR_ASSET_DIR, DisplaySetup{DisplaySetup::Kind::Offscreen, 640, 360}};
    GameObject& player() {
        GameObject* p = play.engine().findWithTag("Player");
        if (!p) throw std::runtime_error("the ground has no player yet");
        return *p;
    }
    RenderService& render() { return play.engine().services().get<RenderService>(); }
    // The character at `at`, the camera rig behind it looking along +Z.
    void stand(Vec3 at, float seconds = 1.5f) {
        player().transform().setPosition(at);
        player().getComponent<Rigidbody>()->setVelocity(Vec3(0));
        play.seconds(seconds);
    }
    ScreenPixels picture(const std::string& name) {
        render().captureScreenshot("mechanisms_" + name + ".png");
        play.frames(1);
        return render().readScreen();
    }
    bool hasGpu() { return render().hasGpu(); }
};

TEST_F(MechanismsPictures, LavaGlowsAndWaterMoves) {
    ASSERT_TRUE(play.loaded());
    if (!hasGpu()) GTEST_SKIP() << "no offscreen OpenGL ES 3 on this machine";
    play.frames(2);
    picture("start");
    // From the middle ground past the door: the lava pit on the left, the water basin on the right.
    stand({0, 0.05f, 34});
    ScreenPixels pools = picture("pools");
    auto mean = [&](int x0, int y0, int x1, int y1) {
        Color sum{0, 0, 0, 0};
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                Color c = pools.at(x, y);
                sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b, 1};
            }
        float n = static_cast<float>((x1 - x0) * (y1 - y0));
        return Color{sum.r / n, sum.g / n, sum.b / n, 1};
    };
    Color lava = mean(0, 138, 50, 152), water = mean(590, 140, 640, 155);
    EXPECT_GT(lava.r, 0.5f);
    EXPECT_GT(lava.r, lava.b + 0.3f);
    EXPECT_GT(water.b, water.r + 0.1f);
    auto& surface = *play.find("Mechanisms/WaterSurface")->getComponent<Brambel::Core::Plataforms::WaterController>();
    float offset = surface.offset;
    play.seconds(0.5f);
    EXPECT_GT(surface.offset, offset) << "the seen water scrolls";
    picture("water_later");
}

}  // namespace
