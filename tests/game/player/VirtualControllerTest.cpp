/*
 * Drives the keyboard-backed virtual controller and checks what its sticks and buttons report,
 * then checks that the group of touch controls can be hidden. The smoothing test calls the device
 * directly with its own tick length. The other controller tests attach it to the InputSystem and
 * let whole frames carry key presses to its controls. Each test plays in a ScenePlay of its own,
 * so held keys do not leak from one to the next.
 */
#include "game/player/TouchControlsGroup.h"
#include "game/player/VirtualControllerHit.h"
#include "platform/input/InputSystem.h"
#include "support/ScenePlay.h"

#include <gtest/gtest.h>

namespace {

TEST(VirtualController, TheKeyboardStickSmoothsTowardsTheKeys) {
    ScenePlay play("");
    Keyboard& keys = play.engine().services().get<Keyboard>();
    VirtualControllerHit device;
    keys.press(Key::W);
    // Each tick of 1/60 s covers two thirds of what is left to the target: 2/3, then 8/9, then
    // 26/27.
    const float expected[] = {0.667f, 0.889f, 0.963f};
    for (float e : expected) EXPECT_NEAR(device.GetVectorFromKeyboard(1.0f / 60, true).y, e, 0.001f);
    // Opposite keys cancel; letting go of one drives towards the other.
    keys.press(Key::A);
    keys.press(Key::D);
    // Thirty ticks leave no visible rest of the earlier movement, so a stick that is not at zero
    // would mean that the keys do not cancel.
    for (int i = 0; i < 30; ++i) device.GetVectorFromKeyboard(1.0f / 60, true);
    EXPECT_NEAR(device.kx, 0.0f, 1e-4f);
    keys.release(Key::D);
    device.GetVectorFromKeyboard(1.0f / 60, true);
    // A is still held, so one tick from zero goes two thirds of the way to -1, about -0.667.
    EXPECT_LT(device.kx, -0.6f);
    // Ticks of 0.025 s or longer reach the target at once.
    EXPECT_FLOAT_EQ(VirtualControllerHit::ApplySmoothing(0, 1, 0.025f, 0.4f), 1.0f);
    EXPECT_FLOAT_EQ(VirtualControllerHit::ApplySmoothing(0.2f, 0.9f, 0.1f, 1.0f), 0.9f);
}

TEST(VirtualController, ActionsFollowSpaceSDFAndOnlyTheCameraKeysMoveTheRightStick) {
    ScenePlay play("");
    auto& input = play.engine().services().get<InputSystem>();
    auto device = std::make_shared<VirtualControllerHit>();
    input.attachDevice(device);
    EXPECT_EQ(device->name(), "Virtual Controller");
    EXPECT_EQ(device->control(InputControlType::Action1).name(), "A");
    EXPECT_EQ(device->control(InputControlType::Pause).name(), "Pausa");
    // S and D each serve as a movement key and as a button, so this one set of keys shows both
    // effects at once.
    play.script("0.0 key down Space\n0.0 key down S\n0.0 key down D\n0.0 key down F\n");
    play.frames(2);
    EXPECT_TRUE(device->action1().isPressed());
    EXPECT_TRUE(device->action2().isPressed()) << "S moves back and presses B";
    EXPECT_TRUE(device->action3().isPressed()) << "D moves right and presses X";
    EXPECT_TRUE(device->action4().isPressed());
    EXPECT_LT(device->direction().y(), 0.0f);
    EXPECT_EQ(device->rightStick().x(), 0.0f) << "movement keys do not turn the camera";
    EXPECT_EQ(device->rightStick().y(), 0.0f);
    EXPECT_FALSE(device->pause().isPressed());
    EXPECT_FALSE(device->start().isPressed());
}

TEST(VirtualController, CameraKeysFeedTheRightStick) {
    struct Case {
        std::vector<Key> keys;
        Vec2 stick;
    };
    const Case cases[] = {
        {{Key::Q}, {-1, 0}}, {{Key::E}, {1, 0}},     {{Key::Left}, {-1, 0}},     {{Key::Right}, {1, 0}},
        {{Key::Up}, {0, 1}}, {{Key::Down}, {0, -1}}, {{Key::Q, Key::E}, {0, 0}}, {{Key::E, Key::Up}, {1, 1}},
    };
    for (const Case& c : cases) {
        // Every case starts from a fresh scene and device, so no key or stick position carries
        // over from the case before.
        ScenePlay play("");
        Keyboard& keys = play.engine().services().get<Keyboard>();
        auto& input = play.engine().services().get<InputSystem>();
        auto device = std::make_shared<VirtualControllerHit>();
        input.attachDevice(device);
        for (Key k : c.keys) keys.press(k);
        // The stick moves gradually, so it gets ten frames to come within 0.02 of its target.
        play.frames(10);
        Vec2 got = device->rightStick().vector();
        SCOPED_TRACE(testing::Message() << "keys " << c.keys.size() << " first " << static_cast<int>(c.keys[0]));
        // Two keys at once make a diagonal, which the stick keeps inside its circle.
        Vec2 want = glm::length(c.stick) > 1 ? glm::normalize(c.stick) : c.stick;
        // E with Up wants about (0.707, 0.707), while Q with E cancel to (0, 0).
        EXPECT_NEAR(got.x, want.x, 0.02f);
        EXPECT_NEAR(got.y, want.y, 0.02f);
    }
}

TEST(TouchControlsGroup, HideSwitchesEveryControlOff) {
    ScenePlay play("");
    Scene& scene = play.engine().activeScene();
    GameObject& a = scene.createObject("Stick");
    GameObject& b = scene.createObject("Jump");
    // One control starts switched off, which shows that Hide does not toggle: it has to stay off.
    b.setActive(false);
    auto& group = scene.createObject("Touch").addComponent<TouchControlsGroup>();
    group.Hide();  // an empty list does nothing
    group.controls = {&a, &b};
    group.Hide();
    EXPECT_FALSE(a.activeSelf());
    EXPECT_FALSE(b.activeSelf());
}

}  // namespace
