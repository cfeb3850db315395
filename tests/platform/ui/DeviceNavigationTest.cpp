// The gamepad and the touch screen drive the selection system like the keyboard does.
#include "platform/core/Engine.h"
#include "platform/input/InputModule.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiModule.h"
#include "platform/ui/UiSystem.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Feeds raw pad, touch and mouse events into the input system, runs frames of a headless engine,
// and reads the outcome from the event system's selection and a click counter. The fixture lays
// out three buttons, with Bottom below Top and Side to its right, and leaves Top selected. Only
// Top counts clicks, so a test that expects a click must have Top selected or under the pointer.
// An event shows its effect after a frame has run, which is why the tests alternate handle calls
// with frame().
class DeviceNavigationTest : public ::testing::Test {
protected:
    // Members are initialised in the order they are declared: the engine comes first, then the
    // modules installed on it, then the event system looked up among its services.
    Engine engine{Engine::Options{.headless = true, .seed = 1, .echoLog = false}};
    InputSystem& input = installInput(engine);
    UiSystem& ui = installUi(engine);
    EventSystem& events = engine.services().get<EventSystem>();
    GameObject& canvas = engine.activeScene().createObject("Canvas");
    Button* top = nullptr;
    Button* bottom = nullptr;
    Button* side = nullptr;
    int clicks = 0;

    void SetUp() override {
        canvas.addComponent<Canvas>();
        top = &button("Top", {0, 150});
        bottom = &button("Bottom", {0, -150});
        side = &button("Side", {400, 150});
        top->onClick.addListener([this] { ++clicks; });
        input.handlePadConnect(0);
        frame();
        // Selected after the first frame, so each test starts from Top whatever that frame did.
        events.SetSelectedGameObject(&top->gameObject());
    }
    Button& button(const char* name, Vec2 pos) {
        GameObject& o = engine.activeScene().createObject(name, &canvas.transform());
        auto& rt = o.addComponent<RectTransform>();
        rt.anchoredPosition = pos;
        rt.sizeDelta = {200, 80};
        o.addComponent<Image>();
        return o.addComponent<Button>();
    }
    void frame() { engine.runFrame(1 / 60.f); }
    // Holds for one frame, lets go for one.
    void pulse(const std::function<void(bool)>& hold) {
        // The release gets a frame of its own, so that two pulses in a row are two presses and not
        // one long hold.
        hold(true);
        frame();
        hold(false);
        frame();
    }
    // Pointer events take positions as fractions of the screen: on a 1920x1080 screen, pixel (960,
    // 390) becomes (0.5, 0.361).
    Vec2 fraction(Vec2 pixels) const { return pixels / ui.screenSize(); }
};

TEST_F(DeviceNavigationTest, DPadAndLeftStickNavigate) {
    struct Step {
        const char* what;
        std::function<void(bool)> hold;
        Button* expected;
    };
    // The inner lambda copies its button or axis, because the helper's parameters are gone by the
    // time the step runs.
    auto dpad = [this](PadButton b) { return [this, b](bool on) { input.handlePadButton(0, b, on); }; };
    auto stick = [this](PadAxis a, float v) { return [this, a, v](bool on) { input.handlePadAxis(0, a, on ? v : 0); }; };
    const Step steps[] = {
        {"d-pad down", dpad(PadButton::DPadDown), bottom},      {"stick up", stick(PadAxis::LeftY, -1), top},  // the pad's Y runs down
        {"stick right", stick(PadAxis::LeftX, 1), side},        {"d-pad left", dpad(PadButton::DPadLeft), top},
        {"small stick push", stick(PadAxis::LeftY, 0.3f), top},
    };
    // The steps are a chain, each starting from the button the one before it reached: Top, Bottom,
    // Top, Side, Top. The last push points down, so it would land on Bottom if 0.3 were enough to
    // navigate.
    for (const Step& s : steps) {
        pulse(s.hold);
        EXPECT_EQ(events.currentSelected(), s.expected) << s.what;
    }
}

TEST_F(DeviceNavigationTest, FirstActionSubmitsOncePerPress) {
    input.handlePadButton(0, PadButton::A, true);
    for (int i = 0; i < 5; ++i) frame();  // held: one submit
    input.handlePadButton(0, PadButton::A, false);
    frame();
    EXPECT_EQ(clicks, 1);
    // B is not the submit button, so the count stays at 1 although Top is still selected.
    pulse([this](bool on) { input.handlePadButton(0, PadButton::B, on); });
    EXPECT_EQ(clicks, 1);
}

TEST_F(DeviceNavigationTest, WithTheInputServiceOffThePadStillWorksTheInterface) {
    // A held A that was down when the service went off is not a press.
    input.handlePadButton(0, PadButton::A, true);
    frame();
    EXPECT_EQ(clicks, 1);
    // Switched off while A is still down: neither the three held frames nor the release may add a
    // click to the one already counted.
    input.setEnabled(false);
    for (int i = 0; i < 3; ++i) frame();
    input.handlePadButton(0, PadButton::A, false);
    frame();
    EXPECT_EQ(clicks, 1);
    pulse([this](bool on) { input.handlePadButton(0, PadButton::DPadDown, on); });
    EXPECT_EQ(events.currentSelected(), bottom);
    pulse([this](bool on) { input.handlePadAxis(0, PadAxis::LeftY, on ? -1.0f : 0.0f); });
    EXPECT_EQ(events.currentSelected(), top);
    // A fresh press after the release does count, so the second click comes from the pad while the
    // service is still off.
    pulse([this](bool on) { input.handlePadButton(0, PadButton::A, on); });
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(input.activeDevice().action1().value(), 0.0f) << "the game's controls still read nothing";
}

TEST_F(DeviceNavigationTest, TouchAndMouseAsTouchClickOnce) {
    // Screen y runs down while anchored y runs up, so Top, 150 above the centre, has its middle at
    // pixel (960, 390). It covers x 860 to 1060 and y 350 to 430, well away from (100, 100).
    Vec2 onTop = fraction({960, 540 - 150});
    Vec2 elsewhere = fraction({100, 100});
    // A finger lifted where it touched clicks; one lifted elsewhere does not.
    pulse([&](bool on) { input.handleTouch(3, on ? TouchPhase::Down : TouchPhase::Up, onTop); });
    EXPECT_EQ(clicks, 1);
    input.handleTouch(3, TouchPhase::Down, onTop);
    frame();
    input.handleTouch(3, TouchPhase::Move, elsewhere);
    frame();
    input.handleTouch(3, TouchPhase::Up, elsewhere);
    frame();
    EXPECT_EQ(clicks, 1);
    // The mouse playing the touch screen is a finger and a mouse at once: one click.
    input.setMouseAsTouch(true);
    // Were the finger and the mouse each to click, the count would go from 2 to 4 in the end state
    // checked here instead of from 1 to 2.
    pulse([&](bool on) { input.handleMouseButton(MouseButton::Left, on, onTop); });
    EXPECT_EQ(clicks, 2);
    // A touch selects what it presses, so the pad goes on from there.
    events.SetSelectedGameObject(&bottom->gameObject());
    // Side's middle is 400 right of the centre and 150 above it, at pixel (1360, 390). Bottom was
    // selected just before, so the change to Side can only come from the touch.
    pulse([&](bool on) { input.handleTouch(0, on ? TouchPhase::Down : TouchPhase::Up, fraction({960 + 400, 540 - 150})); });
    EXPECT_EQ(events.currentSelected(), side);
}

}  // namespace
