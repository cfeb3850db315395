/*
 * Drives gamepads without hardware: each test builds its own fixture, connects pads, injects raw
 * button and axis events into the input system, runs a frame, and then reads the controls and
 * sticks of the device. The events have to come before the frame, because the tests read a
 * control's state only after the frame has taken it in. Vibration runs the other way, from the
 * device or the input system out to the callback given when the pad was connected.
 */
#include "InputTestSupport.h"
#include "platform/input/PadNames.h"

#include <gtest/gtest.h>

namespace {

TEST(PadNames, SdlNamesRoundTrip) {
    for (int i = 0; i < static_cast<int>(PadButton::Count); ++i) {
        auto b = static_cast<PadButton>(i);
        EXPECT_EQ(padButtonFromName(padButtonName(b)), b);
    }
    for (int i = 0; i < static_cast<int>(PadAxis::Count); ++i) {
        auto a = static_cast<PadAxis>(i);
        EXPECT_EQ(padAxisFromName(padAxisName(a)), a);
    }
    EXPECT_EQ(padButtonFromName("dpup"), PadButton::DPadUp);
    EXPECT_EQ(padAxisFromName("leftx"), PadAxis::LeftX);
    EXPECT_FALSE(padButtonFromName("jump"));
}

TEST(Gamepad, ButtonsFeedTheirControls) {
    struct Row {
        PadButton button;
        InputControlType control;
    };
    // Start is listed twice because one physical button feeds two controls, RightCommand and
    // Start. The loop builds a new fixture for each row, so no earlier press can satisfy a later
    // row.
    const Row rows[] = {{PadButton::A, InputControlType::Action1},        {PadButton::B, InputControlType::Action2},
                        {PadButton::X, InputControlType::Action3},        {PadButton::Y, InputControlType::Action4},
                        {PadButton::Back, InputControlType::LeftCommand}, {PadButton::Start, InputControlType::RightCommand},
                        {PadButton::Start, InputControlType::Start}};
    for (const Row& r : rows) {
        InputFixture f;
        GamepadDevice& pad = f.input.handlePadConnect(0);
        f.input.handlePadButton(0, r.button, true);
        f.frame();
        EXPECT_TRUE(pad.control(r.control).wasPressed()) << padButtonName(r.button);
    }
}

TEST(Gamepad, StickYIsUpAndGoesThroughTheDeadZone) {
    InputFixture f;
    GamepadDevice& pad = f.input.handlePadConnect(0);
    // The raw axis is negative when pushed up while the stick reads positive, so -1 has to come
    // out as +1. The small 0.1 on the other stick must come out as 0.
    f.input.handlePadAxis(0, PadAxis::LeftY, -1.0f);  // pushed away from the player
    f.input.handlePadAxis(0, PadAxis::RightX, 0.1f);  // resting drift
    f.frame();
    EXPECT_FLOAT_EQ(pad.leftStick().y(), 1);
    EXPECT_FLOAT_EQ(pad.rightStick().x(), 0);
}

TEST(Gamepad, HotPlugASecondPad) {
    InputFixture f;
    f.input.handlePadConnect(0);
    GamepadDevice& second = f.input.handlePadConnect(1);
    EXPECT_EQ(f.input.devices().size(), 2u);
    f.input.handlePadButton(1, PadButton::A, true);
    f.frame();
    EXPECT_EQ(&f.input.activeDevice(), &second);
    f.input.handlePadDisconnect(1);
    f.input.handlePadDisconnect(1);  // twice is harmless
    EXPECT_EQ(f.input.devices().size(), 1u);
    EXPECT_TRUE(f.engine.log().contains("Gamepad disconnected: Gamepad 1"));
}

TEST(Gamepad, VibrationReachesThePad) {
    InputFixture f;
    std::vector<Vec2> rumble;
    GamepadDevice& pad = f.input.connectPad(
        0, "Test Pad",
        [&](float l, float r) {
            rumble.push_back({l, r});
        },
        true);
    // One argument sets both motors, giving (1, 1). No frame runs in this test, so each call must
    // reach the callback at once and in order.
    pad.vibrate(1.0f);
    pad.stopVibration();
    pad.vibrate(0.25f, 0.75f);
    ASSERT_EQ(rumble.size(), 3u);
    EXPECT_EQ(rumble[0], Vec2(1, 1));
    EXPECT_EQ(rumble[1], Vec2(0, 0));
    EXPECT_EQ(rumble[2], Vec2(0.25f, 0.75f));
    EXPECT_EQ(pad.vibration(), Vec2(0.25f, 0.75f));
}

TEST(Vibration, OneShotGoesToThePadAndEnds) {
    InputFixture f;
    EXPECT_FALSE(f.input.supportsVibration());
    EXPECT_FALSE(f.input.vibrateOnce());
    GamepadDevice& pad = f.input.handlePadConnect(0);
    EXPECT_TRUE(f.input.supportsVibration());
    f.frame();
    EXPECT_TRUE(f.input.vibrateOnce());
    EXPECT_EQ(pad.vibration(), Vec2(1, 1));
    // Nothing stops the pulse by hand: it has to run out by itself within 30 frames of 1/60 s.
    for (int i = 0; i < 30; ++i) f.frame();  // half a second
    EXPECT_EQ(pad.vibration(), Vec2(0, 0));
}

TEST(Vibration, PadWithoutMotorsCannotVibrate) {
    InputFixture f;
    f.input.connectPad(0, "Plain", nullptr, false);
    EXPECT_FALSE(f.input.supportsVibration());
}

}  // namespace
