// A press let go before the next frame reads (a quick tap on a phone, a click, or key
// events that a browser hands over together between two frames) counts once.
#include "InputTestSupport.h"
#include "platform/core/GameObject.h"
#include "platform/input/GamepadDevice.h"
#include "platform/input/TouchButton.h"
#include "platform/input/TouchDevice.h"
#include "platform/input/TouchManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// One way of pressing something, paired with the query a game would use to notice it. Both
// functions take the base fixture, so rows that need the keys device or the touch controls cast it
// down.
struct QuickPress {
    std::string name;
    std::function<void(InputFixture&, bool down)> send;  // one press or one release
    std::function<bool(InputFixture&)> pressed;          // what the game reads
};

// What the game reads, seen from its update as game code sees it.
struct Probe : Component {
    // Must be set before the first frame, since calling an empty std::function throws.
    std::function<bool()> read;
    std::vector<bool> seen;
    void OnUpdate() override { seen.push_back(read()); }
};

// The member order matters: the base class is built first, so attach() can already use input, and
// manager comes before jump because jump is created as its child.
struct TapFixture : InputFixture {
    KeysDevice& keys = attach();
    TouchManager& manager = engine.activeScene().createObject("MobileControls").addComponent<TouchManager>();
    TouchButton& jump = engine.activeScene().createObject("Jump", &manager.gameObject().transform()).addComponent<TouchButton>();
    TapFixture() {
        // The button covers a circle of radius 0.1 around the middle. A touch at (0.5, 0.5) hits
        // it, while the "touch anywhere" row at (0.1, 0.1) is about 0.57 away and misses it.
        manager.aspect = 1;
        jump.center = {0.5f, 0.5f};
        jump.radius = 0.1f;
    }
    // The local shared_ptr ends with this call, so the returned reference stays valid only while
    // the input system holds its own share.
    KeysDevice& attach() {
        auto dev = std::make_shared<KeysDevice>(input.keyboard());
        input.attachDevice(dev);
        return *dev;
    }
};

TEST(QuickPress, APressLetGoWithinOneFrameCountsOnce) {
    const QuickPress cases[] = {
        {"key held", [](InputFixture& f, bool d) { f.input.handleKey(Key::W, d); },
         [](InputFixture& f) { return f.input.keyboard().held(Key::W); }},
        {"any key", [](InputFixture& f, bool d) { f.input.handleKey(Key::Q, d); },
         [](InputFixture& f) { return f.input.keyboard().anyKey(); }},
        {"device action from a key", [](InputFixture& f, bool d) { f.input.handleKey(Key::Space, d); },
         [](InputFixture& f) {
             // The cast is valid because the loop below runs every row on a TapFixture.
             auto& t = static_cast<TapFixture&>(f);
             return t.keys.action1().isPressed() && t.keys.action1().wasPressed();
         }},
        {"a click as any key",
         [](InputFixture& f, bool d) {
             f.input.handleMouseButton(MouseButton::Left, d, {0.5f, 0.5f});
         },
         [](InputFixture& f) { return f.input.keyboard().anyKey(); }},
        {"pad button", [](InputFixture& f, bool d) { f.input.handlePadButton(0, PadButton::A, d); },
         [](InputFixture& f) { return f.input.pad(0)->control(InputControlType::Action1).isPressed(); }},
        {"touch anywhere",
         [](InputFixture& f, bool d) {
             f.input.handleTouch(3, d ? TouchPhase::Down : TouchPhase::Up, {0.1f, 0.1f});
         },
         [](InputFixture& f) { return f.input.anyTouch(); }},
        {"touch button",
         [](InputFixture& f, bool d) {
             f.input.handleTouch(1, d ? TouchPhase::Down : TouchPhase::Up, {0.5f, 0.5f});
         },
         [](InputFixture& f) {
             auto& t = static_cast<TapFixture&>(f);
             return t.manager.device().action1().isPressed();
         }},
    };
    for (const QuickPress& c : cases) {
        TapFixture f;
        f.input.handlePadConnect(0);
        auto& probe = f.engine.activeScene().createObject("probe").addComponent<Probe>();
        // The lambda holds c and f by reference. Both outlive the frames run in this pass of the
        // loop.
        probe.read = [&] { return c.pressed(f); };
        // This frame records the first false. Press and release then arrive with no frame between
        // them, so the next frame must still see true, and the one after it false again: a tap is
        // neither lost nor stuck.
        f.frame();
        c.send(f, true);
        c.send(f, false);
        f.frame();
        f.frame();
        EXPECT_EQ(probe.seen, (std::vector<bool>{false, true, false})) << c.name << ": before, on and after the tap's frame";
    }
}

TEST(QuickPress, AHeldPressStillEndsWhenLetGo) {
    TapFixture f;
    // The counterpart to the taps: the key stays down over two frames. The first uses up the
    // wasPressed edge, so after the second only isPressed is still true, and the release must then
    // take effect in the very next frame.
    f.input.handleKey(Key::Space, true);
    f.frame();
    f.frame();
    EXPECT_TRUE(f.keys.action1().isPressed());
    EXPECT_FALSE(f.keys.action1().wasPressed());
    f.input.handleKey(Key::Space, false);
    f.frame();
    EXPECT_FALSE(f.keys.action1().isPressed());
    EXPECT_TRUE(f.keys.action1().wasReleased());
    EXPECT_FALSE(f.input.keyboard().held(Key::Space));
}

}  // namespace
