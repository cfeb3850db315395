/*
 * Plays touch controls without a screen: touches or mouse clicks go into the input service, a
 * frame runs, and the outcome is read from the manager's own input device. Positions are fractions
 * of the screen with y growing downwards, while stick and look values count up as positive. A
 * frame has to run between feeding a touch and reading the controls, and a finger keeps its id
 * from Down to Up.
 */
#include "InputTestSupport.h"
#include "platform/core/GameObject.h"
#include "platform/input/TouchButton.h"
#include "platform/input/TouchDevice.h"
#include "platform/input/TouchLookArea.h"
#include "platform/input/TouchManager.h"
#include "platform/input/TouchStick.h"

#include <gtest/gtest.h>

namespace {

// The layout the levels use: stick on the left, look area on the right, a jump and a
// pause button. Aspect 1 keeps the numbers easy.
struct TouchFixture : InputFixture {
    // Members are initialized in the order they are declared, after the base has built the engine.
    // The root has to come first because the manager sits on it and the controls are its children.
    GameObject& root = engine.activeScene().createObject("MobileControls");
    TouchManager& manager = root.addComponent<TouchManager>();
    TouchStick& stick = engine.activeScene().createObject("Stick", &root.transform()).addComponent<TouchStick>();
    TouchLookArea& look = engine.activeScene().createObject("Look", &root.transform()).addComponent<TouchLookArea>();
    TouchButton& jump = engine.activeScene().createObject("Jump", &root.transform()).addComponent<TouchButton>();
    TouchButton& pause = engine.activeScene().createObject("Pause", &root.transform()).addComponent<TouchButton>();
    TouchFixture() {
        manager.aspect = 1;
        stick.area = {0, 0, 0.5f, 1};
        stick.radius = 0.1f;
        look.area = {0.5f, 0, 0.5f, 1};
        jump.center = {0.9f, 0.8f};
        jump.radius = 0.05f;
        pause.center = {0.95f, 0.05f};
        pause.radius = 0.04f;
        pause.target = InputControlType::RightCommand;
    }
    InputDevice& device() { return manager.device(); }
};

TEST(TouchControls, StickFollowsTheFinger) {
    TouchFixture f;
    // The stick's centre is where the finger lands, not a fixed spot. The move of (0.05, -0.05)
    // divided by the radius 0.1 gives half deflection, with y turned over: (0.5, 0.5).
    f.input.handleTouch(1, TouchPhase::Down, {0.2f, 0.8f});
    f.input.handleTouch(1, TouchPhase::Move, {0.25f, 0.75f});
    f.frame();
    EXPECT_NEAR(f.device().leftStick().x(), 0.5f, 1e-4f);
    EXPECT_NEAR(f.device().leftStick().y(), 0.5f, 1e-4f);  // screen up is stick up
    // Now 0.3 from the landing point, three times the radius, so the length is cut to 1.
    f.input.handleTouch(1, TouchPhase::Move, {0.5f, 0.8f});
    f.frame();
    EXPECT_NEAR(f.device().direction().x(), 1.0f, 1e-4f);  // clamped to full deflection
    EXPECT_EQ(&f.input.activeDevice(), &f.device());
    f.input.handleTouch(1, TouchPhase::Up, {0.5f, 0.8f});
    f.frame();
    EXPECT_EQ(f.device().leftStick().vector(), Vec2(0));
}

TEST(TouchControls, ButtonsWinOverTheAreasBehindThem) {
    TouchFixture f;
    // This point lies 0.01 from the jump button's centre, within its radius of 0.05, but also
    // inside the look area, which starts at x = 0.5. The button has to get the touch.
    f.input.handleTouch(2, TouchPhase::Down, {0.9f, 0.81f});
    f.frame();
    EXPECT_TRUE(f.device().action1().wasPressed());
    EXPECT_EQ(f.device().rightStick().vector(), Vec2(0));
    f.input.handleTouch(3, TouchPhase::Down, {0.95f, 0.06f});
    f.frame();
    EXPECT_TRUE(f.device().rightCommand().wasPressed());
    EXPECT_TRUE(f.device().action1().isPressed());  // two fingers at once
    f.input.handleTouch(2, TouchPhase::Up, {0.9f, 0.81f});
    f.frame();
    EXPECT_TRUE(f.device().action1().wasReleased());
}

TEST(TouchControls, LookAreaReportsHowFarTheFingerMoved) {
    TouchFixture f;
    f.input.handleTouch(4, TouchPhase::Down, {0.6f, 0.5f});
    f.frame();
    // Motion is the distance since the last frame: 0.7 - 0.6 = 0.1, and 0.5 - 0.45 = 0.05 upwards.
    f.input.handleTouch(4, TouchPhase::Move, {0.7f, 0.45f});  // a tenth of the width right, a little up
    f.frame();
    EXPECT_NEAR(f.device().lookMotion().x, 0.1f, 1e-5f);
    EXPECT_NEAR(f.device().lookMotion().y, 0.05f, 1e-5f);
    EXPECT_EQ(f.device().rightStick().vector(), Vec2(0)) << "turning is by distance, not a stick";
    f.frame();  // resting finger
    EXPECT_EQ(f.device().lookMotion(), Vec2(0));
    f.look.sensitivity = 2;
    // Moves 0.05 to the left, doubled by the sensitivity: -0.1.
    f.input.handleTouch(4, TouchPhase::Move, {0.65f, 0.45f});
    f.frame();
    EXPECT_NEAR(f.device().lookMotion().x, -0.1f, 1e-5f);
}

TEST(TouchControls, DisabledControlsIgnoreTouchesUntilEnabledOnTouch) {
    TouchFixture f;
    f.input.handleTouch(1, TouchPhase::Down, {0.9f, 0.8f});
    f.frame();
    // Finger 1 is still down on the jump button, so disabling has to release it as well as refuse
    // new touches.
    f.manager.setControlsEnabled(false);
    f.frame();
    EXPECT_FALSE(f.device().action1().isPressed());
    EXPECT_TRUE(f.manager.glyphs().empty());
    f.manager.enableControlsOnTouch = true;
    f.input.handleTouch(1, TouchPhase::Up, {0.9f, 0.8f});
    // The wake-up works once: this touch enables the controls and clears the flag. It is spent on
    // that, so pressing jump takes another finger.
    f.input.handleTouch(5, TouchPhase::Down, {0.9f, 0.8f});
    f.frame();
    EXPECT_TRUE(f.manager.areControlsEnabled());
    EXPECT_FALSE(f.manager.enableControlsOnTouch);
    EXPECT_FALSE(f.device().action1().isPressed());  // the waking touch presses nothing
    f.input.handleTouch(6, TouchPhase::Down, {0.9f, 0.8f});
    f.frame();
    EXPECT_TRUE(f.device().action1().isPressed());
}

TEST(TouchControls, HiddenControlLetsGoAndDrawsNothing) {
    TouchFixture f;
    f.input.handleTouch(1, TouchPhase::Down, {0.9f, 0.8f});
    f.frame();
    // Counted with the button visible and pressed, so that hiding it must remove one glyph and
    // leave the other controls' glyphs alone.
    size_t glyphs = f.manager.glyphs().size();
    f.jump.gameObject().setActive(false);
    f.frame();
    EXPECT_FALSE(f.device().action1().isPressed());
    EXPECT_EQ(f.manager.glyphs().size(), glyphs - 1);
}

TEST(TouchControls, MouseCanPlayTheTouchScreen) {
    TouchFixture f;
    f.input.setMouseAsTouch(true);
    f.input.handleMouseButton(MouseButton::Left, true, {0.9f, 0.8f});
    f.frame();
    EXPECT_TRUE(f.device().action1().isPressed());
    EXPECT_TRUE(f.input.anyTouch());
    f.input.handleMouseButton(MouseButton::Left, false, {0.9f, 0.8f});
    f.frame();
    EXPECT_FALSE(f.device().action1().isPressed());
}

TEST(TouchControls, ManagerIsTheServicesWhileEnabled) {
    TouchFixture f;
    EXPECT_EQ(f.input.touchManager(), &f.manager);
    EXPECT_TRUE(f.input.isAttached(f.device()));
    // Takes effect at once: no frame runs before the service has let go of both the manager and
    // its device.
    f.manager.setEnabled(false);
    EXPECT_EQ(f.input.touchManager(), nullptr);
    EXPECT_FALSE(f.input.isAttached(f.device()));
}

}  // namespace
