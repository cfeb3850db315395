// The level button as it ships (assets/templates/Button.json in the real Level1): a press
// greys the cap on screen, presses the cap down and back, and the spark fades away.
#include "game/level/ButtonController.h"
#include "game/level/LevelController.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderService.h"
#include "support/ScenePlay.h"

#include <gtest/gtest.h>

namespace {

// The size in pixels of the offscreen picture. capOnScreen reads its middle pixel, (160, 90), so
// whatever is to be measured has to lie on the camera's axis.
constexpr int kWidth = 320, kHeight = 180;

class ButtonPress : public ::testing::Test {
protected:
    ScenePlay play{"Level1", BR_ASSET_DIR, DisplaySetup{DisplaySetup::Kind::Offscreen, kWidth, kHeight}};

    GameObject& object(const std::string& path) {
        // A wrong path throws with its name, which fails the test there instead of letting a null
        // pointer travel on.
        GameObject* g = play.find(path);
        if (!g) throw std::runtime_error("Level1 has no " + path);
        return *g;
    }
    GameObject& button() { return object("ButtonsCollection/Button 1"); }
    // Found by child index, not by name: putting the button's children in another order would make
    // these tests measure another object.
    Transform& cap() { return button().transform().child(1); }
    GameObject& spark() { return object("ButtonsCollection/Button 1/Spark"); }
    LevelController& level() { return *object("Game/LevelController").getComponent<LevelController>(); }
    GameObject& player() { return *play.engine().findWithTag("Player"); }

    void place(Vec3 at) {
        // The velocity is cleared as well, or a fall begun before the move would carry on from the
        // new place.
        player().transform().setPosition(at);
        player().getComponent<Rigidbody>()->setVelocity(Vec3(0));
    }
    // A camera of our own straight above the button, drawn over the level's.
    void lookDownOnTheButton() {
        GameObject& eye = play.engine().activeScene().createObject("Test Eye");
        eye.transform().setPosition(button().transform().position() + Vec3(0, 2.5f, 0));
        eye.transform().setEulerAngles({90, 0, 0});
        auto& camera = eye.addComponent<Camera>();
        // From 2.5 m a 30 degree view spans about 1.3 m (2 x 2.5 x tan 15°), so the middle pixel
        // falls well inside a small object.
        camera.fieldOfView = 30;
        camera.depth = 10;
    }
    // The cap as drawn: the middle of the picture of the camera above it.
    Color capOnScreen() {
        // A frame has to be drawn first, or the picture would still show the state before the last
        // move or press.
        play.frames(1);
        ScreenPixels picture = play.engine().services().get<RenderService>().readScreen();
        return picture.at(kWidth / 2, kHeight / 2);
    }
};

TEST_F(ButtonPress, TheCapIsRedThenTheGreyOfAPressedButtonOnScreen) {
    ASSERT_TRUE(play.loaded());
    play.seconds(0.5f);
    lookDownOnTheButton();
    Color before = capOnScreen();
    EXPECT_GT(before.r, before.g + 0.3f) << "an unpressed cap reads red";

    place(button().transform().position() + Vec3(0, 1.5f, 0));
    play.seconds(1.0f);
    ASSERT_EQ(level().ButtonsTouch, 1) << "the landing pressed the button";
    place({0, 0.05f, -2});  // out of the picture
    play.seconds(1.0f);

    Color after = capOnScreen();
    // Nearly equal channels are what make it grey: a darkened red such as (0.4, 0.1, 0.1) could
    // pass the brightness drop below but differs by 0.3 here.
    EXPECT_NEAR(after.r, after.g, 0.06f) << "grey, not a dark red";
    EXPECT_NEAR(after.g, after.b, 0.08f);
    EXPECT_LT(after.r, before.r - 0.2f);
    EXPECT_GT(after.g, 0.2f) << "a mid grey, lit";
}

TEST_F(ButtonPress, TouchPressesTheCapDownAndBackAndTheSparkFadesAway) {
    ASSERT_TRUE(play.loaded());
    play.seconds(0.5f);
    const float rest = cap().localPosition().y;
    ASSERT_FALSE(spark().activeSelf());

    place(button().transform().position() + Vec3(0, 1.5f, 0));
    // The starting values fail by themselves: alpha runs from 0 to 1, so if the spark never shows,
    // -1 is not 1 and 2 is not below 0.2.
    float lowest = rest, firstAlpha = -1, lastAlpha = 2;
    bool sparkSeen = false;
    for (int i = 0; i < 120; ++i) {
        play.frames(1);
        // The frames of the fall are skipped, so the cap and the spark are followed only from the
        // press on.
        if (level().ButtonsTouch == 0) continue;
        lowest = std::min(lowest, cap().localPosition().y);
        if (spark().activeSelf()) {
            float a = spark().getComponent<MeshRenderer>()->color.a;
            if (!sparkSeen) firstAlpha = a;
            sparkSeen = true;
            lastAlpha = a;
        }
    }
    ASSERT_EQ(level().ButtonsTouch, 1);
    EXPECT_LT(lowest, rest - 0.04f) << "the cap went down";
    // Read after the loop, so the whole movement down and back has to fit into the 120 frames.
    EXPECT_FLOAT_EQ(cap().localPosition().y, rest) << "and came back";
    EXPECT_TRUE(sparkSeen);
    EXPECT_FLOAT_EQ(firstAlpha, 1);
    EXPECT_LT(lastAlpha, 0.2f) << "faded while it showed";
    EXPECT_FALSE(spark().activeSelf()) << "gone after the press";

    play.seconds(3.0f);
    EXPECT_FALSE(spark().activeSelf()) << "and stays gone";
    EXPECT_EQ(play.unexpectedErrors(), "");
}

}  // namespace
