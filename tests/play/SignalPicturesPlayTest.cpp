// Signals that do not rest on colour alone: pictures of each pair of states taken from
// where a player sees them (a button unpressed and pressed, an enemy that kills and one
// that only shoves, spikes sunk and raised, a piston at rest and with its warning lamp
// lit), written as NAME.a.png / NAME.b.png into
// signal-pictures/ and checked by tools/gallery/colourblind in protanopia,
// deuteranopia and tritanopia: each pair must still differ clearly in lightness.
#include "game/level/LevelController.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderService.h"
#include "support/ScenePlay.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

constexpr int kWidth = 320, kHeight = 180;
const std::filesystem::path kFolder = "signal-pictures";

// A camera of our own at `eye` looking at `target`, drawn over the scene's; the
// interface put away so only the world is in the picture.
void lookAt(ScenePlay& play, Vec3 eye, Vec3 target) {
    GameObject* cam = play.find("Signal Eye");
    if (!cam) {
        cam = &play.engine().activeScene().createObject("Signal Eye");
        auto& camera = cam->addComponent<Camera>();
        camera.fieldOfView = 40;
        camera.depth = 10;
    }
    cam->transform().setPosition(eye);
    cam->transform().lookAt(target);
    for (const char* ui : {"Game UI", "Canvas"})
        if (GameObject* g = play.find(ui)) g->setActive(false);
}
void picture(ScenePlay& play, const std::string& name) {
    play.frames(1);
    ASSERT_TRUE(play.engine().services().get<RenderService>().writeScreenshot((kFolder / name).string()));
}
bool hasGpu(ScenePlay& play) { return play.engine().services().get<RenderService>().hasGpu(); }
void place(ScenePlay& play, Vec3 at) {
    GameObject* p = play.engine().findWithTag("Player");
    ASSERT_NE(p, nullptr);
    p->transform().setPosition(at);
    p->getComponent<Rigidbody>()->setVelocity(Vec3(0));
}

void buttonPair() {
    ScenePlay play{"Level1", BR_ASSET_DIR, DisplaySetup{DisplaySetup::Kind::Offscreen, kWidth, kHeight}};
    ASSERT_TRUE(play.loaded());
    if (!hasGpu(play)) return;
    play.seconds(0.5f);
    GameObject* button = play.find("ButtonsCollection/Button 1");
    ASSERT_NE(button, nullptr);
    Vec3 at = button->transform().position();
    // From the way a player comes: behind and above, as the camera rig follows.
    lookAt(play, at + Vec3(0, 1.8f, -3.2f), at + Vec3(0, 0.2f, 0));
    picture(play, "button.a.png");
    place(play, at + Vec3(0, 1.5f, 0));
    play.seconds(1.0f);
    ASSERT_EQ(play.find("Game/LevelController")->getComponent<LevelController>()->ButtonsTouch, 1);
    place(play, at + Vec3(0, 0.05f, -6));  // behind the camera
    play.seconds(1.0f);
    picture(play, "button.b.png");
}

void enemyPair() {
    ScenePlay play{"Enemies", BR_ASSET_DIR, DisplaySetup{DisplaySetup::Kind::Offscreen, kWidth, kHeight}};
    ASSERT_TRUE(play.loaded());
    if (!hasGpu(play)) return;
    play.frames(2);
    // Each in turn at the guard's place, facing the same camera, the other put away: the
    // pictures differ by the enemy alone.
    GameObject* guard = play.find("Guard/Guard");
    GameObject* shover = play.find("Shover/Shover");
    ASSERT_TRUE(guard && shover);
    const Vec3 at = guard->transform().position();
    const Vec3 eye = at + Vec3(0, 1.6f, 3.4f);
    lookAt(play, eye, at + Vec3(0, 0.8f, 0));
    int shot = 0;
    for (GameObject* enemy : {guard, shover}) {
        (enemy == guard ? shover : guard)->setActive(false);
        enemy->setActive(true);
        enemy->transform().setPosition(at);
        enemy->transform().lookAt(Vec3(eye.x, at.y, eye.z));
        picture(play, shot++ == 0 ? "enemy-kills-or-shoves.a.png" : "enemy-kills-or-shoves.b.png");
    }
}

// The piston at rest and in the frame its sound plays: the lamp is the sign.
void pistonPair() {
    ScenePlay play{"Mechanisms", BR_ASSET_DIR, DisplaySetup{DisplaySetup::Kind::Offscreen, kWidth, kHeight}};
    ASSERT_TRUE(play.loaded());
    if (!hasGpu(play)) return;
    play.frames(2);
    place(play, {-12, 0.05f, 6});
    GameObject* lamp = play.find("Mechanisms/Piston/Lamp");
    ASSERT_NE(lamp, nullptr);
    Vec3 at = play.find("Mechanisms/Piston")->transform().position();
    lookAt(play, at + Vec3(-1.5f, 3.2f, -5.0f), at + Vec3(-0.9f, 1.6f, 0));
    picture(play, "piston-sign.a.png");
    for (int i = 0; i < 600 && !lamp->activeSelf(); ++i) play.frames(1);
    ASSERT_TRUE(lamp->activeSelf());
    // The frame after: still lit (its first blink lasts 0.075 s).
    picture(play, "piston-sign.b.png");
    EXPECT_TRUE(lamp->activeSelf());
}

void spikePair() {
    ScenePlay play{"Mechanisms", BR_ASSET_DIR, DisplaySetup{DisplaySetup::Kind::Offscreen, kWidth, kHeight}};
    ASSERT_TRUE(play.loaded());
    if (!hasGpu(play)) return;
    play.frames(2);
    place(play, {-12, 0.05f, 6});  // out of the picture
    GameObject* spikes = play.find("Mechanisms/Spike Trap 1/Spikes");
    ASSERT_NE(spikes, nullptr);
    Vec3 at = play.find("Mechanisms/Spike Trap 1")->transform().position();
    lookAt(play, at + Vec3(0, 1.8f, -3.4f), at + Vec3(0, 0.2f, 0));
    // Sunk (its lowest), then raised and settled (its glow faded).
    auto waitFor = [&](bool raised) {
        for (int i = 0; i < 600; ++i) {
            float y = spikes->transform().localPosition().y;
            if (raised ? y > -0.001f : y < -0.749f) return true;
            play.frames(1);
        }
        return false;
    };
    ASSERT_TRUE(waitFor(false));
    picture(play, "spikes.a.png");
    ASSERT_TRUE(waitFor(true));
    play.seconds(0.6f);
    picture(play, "spikes.b.png");
}

class SignalPictures : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::remove_all(kFolder);
        std::filesystem::create_directories(kFolder);
    }
};

TEST_F(SignalPictures, EveryPairDiffersClearlyInEveryColourBlindView) {
    {
        ScenePlay probe{"Boot", BR_ASSET_DIR, DisplaySetup{DisplaySetup::Kind::Offscreen, kWidth, kHeight}};
        if (!hasGpu(probe)) GTEST_SKIP() << "no offscreen OpenGL ES 3 on this machine";
    }
    buttonPair();
    enemyPair();
    spikePair();
    pistonPair();
    if (HasFatalFailure()) return;
    std::filesystem::path tool = std::filesystem::path(BR_ASSET_DIR) / ".." / "tools" / "gallery" / "colourblind";
    if (std::system("python3 --version > /dev/null 2>&1") != 0) GTEST_SKIP() << "no python3";
    std::string command =
        fmt::format("python3 \"{}\" check \"{}\" --views \"{}\"", tool.string(), kFolder.string(), (kFolder / "views").string());
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    for (const char* pair : {"button", "enemy-kills-or-shoves", "spikes", "piston-sign"})
        EXPECT_TRUE(std::filesystem::exists(kFolder / (std::string(pair) + ".b.png"))) << pair;
}

}  // namespace
