/*
 * Drives the input system with key and pad events and checks the controls and the choice of active
 * device. Events set raw state at once; f.frame() then runs an engine frame in which attached
 * devices update and their controls work out the press and release edges. Most checks therefore
 * follow a frame() call, while KeyProbe samples the keyboard from inside the frame. Later tests
 * cover disabling and clearing input, setup handlers, ownership by an object, and a device that
 * throws.
 */
#include "InputTestSupport.h"
#include "platform/core/GameObject.h"

#include <gtest/gtest.h>

namespace {

// One reading of a control: pressed is the lasting state, while down and up are edges that hold
// for a single tick.
struct Edges {
    bool pressed, down, up;
};

// Records what the keyboard says during the frame's updates.
struct KeyProbe : Component {
    std::vector<bool> down, up, held;
    void OnUpdate() override {
        auto& kb = engine().services().get<Keyboard>();
        down.push_back(kb.wentDown(Key::W));
        up.push_back(kb.wentUp(Key::W));
        held.push_back(kb.held(Key::W));
    }
};

TEST(Keyboard, KeyEdgesLastOneFrame) {
    InputFixture f;
    auto& probe = f.engine.activeScene().createObject("probe").addComponent<KeyProbe>();
    f.input.handleKey(Key::W, true);
    f.frame();
    f.frame();
    f.input.handleKey(Key::W, false);
    f.frame();
    f.frame();
    // Index n is frame n. W goes down before frame 0 and is let go before frame 2, so down is true
    // at 0, up at 2, and held at 0 and 1.
    EXPECT_EQ(probe.down, (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(probe.up, (std::vector<bool>{false, false, true, false}));
    EXPECT_EQ(probe.held, (std::vector<bool>{true, true, false, false}));
}

TEST(InputDevice, ActionEdgesFollowTheFeedingTicks) {
    InputFixture f;
    auto dev = std::make_shared<KeysDevice>(f.input.keyboard());
    f.input.attachDevice(dev);
    auto read = [&] { return Edges{dev->action1().isPressed(), dev->action1().wasPressed(), dev->action1().wasReleased()}; };
    // Gives the control one tick at rest, so the key press that follows is a change from a known
    // state.
    f.frame();
    f.input.handleKey(Key::Space, true);
    const Edges expected[] = {{true, true, false}, {true, false, false}};
    for (const Edges& e : expected) {
        f.frame();
        Edges got = read();
        EXPECT_EQ(got.pressed, e.pressed);
        EXPECT_EQ(got.down, e.down);
        EXPECT_EQ(got.up, e.up);
    }
    f.input.handleKey(Key::Space, false);
    f.frame();
    EXPECT_TRUE(read().up);
    EXPECT_FALSE(read().pressed);
    f.frame();
    EXPECT_FALSE(read().up);
    EXPECT_EQ(dev->action1().name(), "A");
}

TEST(InputDevice, UpdateGetsIncreasingTicksAndTheFrameDuration) {
    InputFixture f;
    auto dev = std::make_shared<KeysDevice>(f.input.keyboard());
    f.input.attachDevice(dev);
    for (int i = 0; i < 3; ++i) f.frame();
    // Exactly one update per frame. It also stops the test before the indexing below if there are
    // fewer.
    ASSERT_EQ(dev->ticks.size(), 3u);
    EXPECT_LT(dev->ticks[0], dev->ticks[1]);
    EXPECT_LT(dev->ticks[1], dev->ticks[2]);
    EXPECT_FLOAT_EQ(dev->lastDelta, 1 / 60.f);
}

TEST(InputDevice, ProcessedSticksHaveARadialDeadZone) {
    struct Row {
        Vec2 in;
        Vec2 out;
    };
    // Length is rescaled between an inner and an outer limit: 0.1 falls inside and gives 0, 0.55
    // lands halfway, and 0.95 already counts as full. If the rescale is linear, the two limits
    // must average 0.55 for the second row to hold.
    const Row rows[] = {{{0.1f, 0}, {0, 0}}, {{0, 0.55f}, {0, 0.5f}}, {{1, 0}, {1, 0}}, {{0, -0.95f}, {0, -1}}};
    for (const Row& r : rows) {
        Vec2 v = applyRadialDeadZone(r.in);
        EXPECT_NEAR(v.x, r.out.x, 1e-5f);
        EXPECT_NEAR(v.y, r.out.y, 1e-5f);
    }
}

TEST(InputDevice, DirectionFollowsTheLeftStickAndPrefersTheDPad) {
    InputFixture f;
    GamepadDevice& pad = f.input.handlePadConnect(0);
    f.input.handlePadAxis(0, PadAxis::LeftX, 1.0f);
    f.frame();
    EXPECT_FLOAT_EQ(pad.direction().x(), 1);
    EXPECT_TRUE(pad.control(InputControlType::LeftStickRight).isPressed());
    f.input.handlePadButton(0, PadButton::DPadUp, true);
    f.frame();
    // The stick is still fully right, so the D-pad replaces it; adding the two would leave x at 1.
    EXPECT_FLOAT_EQ(pad.direction().x(), 0);
    EXPECT_FLOAT_EQ(pad.direction().y(), 1);
}

TEST(InputSystem, NullDeviceWhenNothingIsAttached) {
    InputFixture f;
    f.input.handleKey(Key::Space, true);
    f.frame();
    // The keyboard holds Space, but no attached device turns it into a control. activeDevice
    // returns a reference, so the null device stands in and reads zero.
    EXPECT_EQ(&f.input.activeDevice(), &f.input.nullDevice());
    EXPECT_FALSE(f.input.activeDevice().action1().isPressed());
    EXPECT_EQ(f.input.activeDevice().direction().vector(), Vec2(0));
}

TEST(InputSystem, ActiveDeviceIsTheOneThatLastHadInput) {
    InputFixture f;
    auto keys = std::make_shared<KeysDevice>(f.input.keyboard());
    f.input.attachDevice(keys);
    GamepadDevice& pad = f.input.handlePadConnect(0);
    EXPECT_EQ(&f.input.activeDevice(), keys.get());  // first attached, before any input

    f.input.handlePadButton(0, PadButton::A, true);
    f.frame();
    EXPECT_EQ(&f.input.activeDevice(), &pad);
    // Still held on the pad, but the keyboard changes now.
    f.input.handleKey(Key::W, true);
    f.frame();
    EXPECT_EQ(&f.input.activeDevice(), keys.get());
    EXPECT_GT(f.input.activeDevice().direction().y(), 0.9f);
    f.input.handlePadAxis(0, PadAxis::RightX, -1);
    f.frame();
    EXPECT_EQ(&f.input.activeDevice(), &pad);
    // Unplugging the active pad falls back to the other device.
    f.input.handlePadDisconnect(0);
    // No frame has run since the disconnect, so the fallback may not wait for the next tick.
    EXPECT_EQ(&f.input.activeDevice(), keys.get());
    EXPECT_EQ(f.input.pad(0), nullptr);
}

TEST(InputSystem, DisabledServiceReadsZero) {
    InputFixture f;
    auto keys = std::make_shared<KeysDevice>(f.input.keyboard());
    f.input.attachDevice(keys);
    f.input.handleKey(Key::Space, true);
    f.input.handleKey(Key::D, true);
    f.frame();
    ASSERT_TRUE(keys->action1().isPressed());
    f.input.setEnabled(false);
    f.frame();
    EXPECT_FALSE(keys->action1().isPressed());
    // Space is still physically down: disabling looks like a release to whoever reads the control.
    EXPECT_TRUE(keys->action1().wasReleased());
    EXPECT_EQ(keys->direction().vector(), Vec2(0));
    EXPECT_EQ(keys->leftStick().vector(), Vec2(0));
    f.input.setEnabled(true);
    f.frame();
    // The key was held throughout, so switching input back on counts as a new press, with its
    // edge.
    EXPECT_TRUE(keys->action1().wasPressed());
}

TEST(InputSystem, ClearedControlStaysZeroUntilLetGo) {
    InputFixture f;
    auto keys = std::make_shared<KeysDevice>(f.input.keyboard());
    f.input.attachDevice(keys);
    f.input.handleKey(Key::Space, true);
    f.input.handleKey(Key::W, true);
    f.frame();
    // The clear has to outlast this tick. Both keys are still down, so otherwise the next frame
    // would read them again and report a fresh press.
    keys->action1().clearInputState();
    keys->direction().clearInputState();
    f.frame();
    EXPECT_FALSE(keys->action1().isPressed());
    EXPECT_FALSE(keys->action1().wasPressed());
    EXPECT_EQ(keys->direction().vector(), Vec2(0));
    f.input.handleKey(Key::Space, false);
    f.input.handleKey(Key::W, false);
    // A frame must pass with the keys up. Pressing again before it would leave the device no tick
    // in which to see them let go.
    f.frame();
    f.input.handleKey(Key::Space, true);
    f.frame();
    EXPECT_TRUE(keys->action1().wasPressed());
}

TEST(InputSystem, SetupHandlersRunAtStartAndLateOnesAtOnce) {
    InputFixture f;
    std::vector<int> calls;
    f.input.onSetup([&] { calls.push_back(1); });
    EXPECT_TRUE(calls.empty());
    f.frame();
    EXPECT_EQ(calls, std::vector<int>{1});
    // Setup has already run by now, so this handler is called inside onSetup itself, and the frame
    // after it must not call either handler again.
    f.input.onSetup([&] { calls.push_back(2); });
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    f.frame();
    EXPECT_EQ(calls.size(), 2u);
}

TEST(InputSystem, HandlersAndDevicesOfAnObjectLeaveWithIt) {
    InputFixture f;
    GameObject& owner = f.engine.activeScene().createObject("owner");
    auto keys = std::make_shared<KeysDevice>(f.input.keyboard());
    int calls = 0;
    f.input.onSetup([&] { ++calls; });  // the service's own, for good
    // The owner is passed twice: to attachDevice to tie the device to it, and to onSetup to tie
    // the handler. The handler runs in a later frame, so it holds its own copy of the shared
    // pointer; it refers to owner by reference, which works because it is removed along with that
    // object.
    f.input.onSetup([&, keys] { f.input.attachDevice(keys, owner); }, owner);
    f.frame();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(f.input.isAttached(*keys));
    // Handlers that have already run are still counted; they leave with their owner, not after
    // their call.
    EXPECT_EQ(f.input.setupHandlerCount(), 2u);
    f.engine.destroy(owner);
    f.frame();  // destroyed at the end of this frame
    // The test's own shared pointer keeps the device alive, so it can still be asked about after
    // being detached.
    EXPECT_FALSE(f.input.isAttached(*keys));
    EXPECT_EQ(f.input.setupHandlerCount(), 1u);
    EXPECT_EQ(&f.input.activeDevice(), &f.input.nullDevice());
}

TEST(InputSystem, AttachingTwiceKeepsOneEntry) {
    InputFixture f;
    auto keys = std::make_shared<KeysDevice>(f.input.keyboard());
    f.input.attachDevice(keys);
    f.input.attachDevice(keys);
    EXPECT_EQ(f.input.devices().size(), 1u);
    // A single detach must empty the list, which a second entry would prevent.
    f.input.detachDevice(*keys);
    EXPECT_TRUE(f.input.devices().empty());
}

TEST(InputSystem, AFailingDeviceIsLoggedAndTheOthersGoOn) {
    struct Broken : InputDevice {
        Broken() : InputDevice("Broken") {}
        void update(uint64_t, float) override { throw std::runtime_error("bad cable"); }
    };
    InputFixture f;
    // Attached ahead of the pad, so if devices update in the order they were attached, the
    // exception comes before the pad's turn and would cost it the update if it ended the loop.
    f.input.attachDevice(std::make_shared<Broken>());
    GamepadDevice& pad = f.input.handlePadConnect(1);
    f.input.handlePadButton(1, PadButton::B, true);
    f.frame();
    EXPECT_TRUE(f.engine.log().contains("bad cable", LogLevel::Error));
    EXPECT_TRUE(pad.action2().isPressed());
}

}  // namespace
