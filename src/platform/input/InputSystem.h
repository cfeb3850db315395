// The input-device service: attached devices (gamepads, the touch controls, the game's
// own devices), the active device, enable/disable, one-shot vibration, and the entry
// points through which the window's events and the input-script replay reach the
// keyboard, the pads and the touch screen.
//
// Set-up: the service sets itself up on its first input tick and then calls every
// set-up handler registered so far, in registration order. A handler registered after
// that runs at once, inside onSetup, so a device attached "when the service sets up"
// is attached whenever its owner comes along.
//
// Owners: a handler or a device may belong to a scene object or component. It leaves the
// service once its owner is destroyed, so scene loads leave no devices or handlers behind.
#pragma once

#include "platform/core/EngineSystem.h"
#include "platform/core/Ref.h"
#include "platform/input/GamepadDevice.h"
#include "platform/input/InputDevice.h"
#include "platform/input/Keyboard.h"
#include "platform/input/PadNames.h"
#include "platform/input/Touch.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

class Engine;
class TouchManager;

// The kind of device the player used last: what prompts name and whether the
// on-screen controls show.
enum class InputKind { Keyboard, Gamepad, Touch };

class InputSystem : public EngineSystem {
public:
    // How long vibrateOnce lasts: the platform's default one-shot pattern.
    static constexpr float kOneShotVibrationSeconds = 0.4f;

    InputSystem(Engine& engine, Keyboard& keyboard);
    ~InputSystem() override;

    Keyboard& keyboard() { return keyboard_; }

    // Devices. Attaching one twice does nothing; the service shares ownership.
    void attachDevice(std::shared_ptr<InputDevice> device);
    // Attached until `owner` is destroyed (or detached before).
    void attachDevice(std::shared_ptr<InputDevice> device, const Object& owner);
    void detachDevice(const InputDevice& device);
    bool isAttached(const InputDevice& device) const;
    const std::vector<std::shared_ptr<InputDevice>>& devices() const { return devices_; }
    // The attached device whose controls last changed to a non-zero value; before any
    // input the first attached device; the null device (reads zero) when none is attached.
    InputDevice& activeDevice();
    InputDevice& nullDevice() { return *null_; }

    void onSetup(std::function<void()> handler);
    // Kept until `owner` is destroyed.
    void onSetup(std::function<void()> handler, const Object& owner);
    size_t setupHandlerCount() const { return setupHandlers_.size(); }
    // Drops the handlers and detaches the devices whose owners are gone (runs before
    // every tick and at the end of every frame, after destruction).
    void releaseDeadOwners();
    bool isSetUp() const { return setUp_; }

    // Disabled, every device reads zero (the ticks go on, so held controls report
    // released once and pressed again after enabling).
    void setEnabled(bool on) { enabled_ = on; }
    bool enabled() const { return enabled_; }
    uint64_t tick() const { return tick_; }

    // The device's one-shot vibration: the active device when it can vibrate, else the
    // first attached one that can. False when nothing can vibrate.
    bool supportsVibration() const;
    bool vibrateOnce();

    // Event entry points (window backend and input-script replay).
    void handleKey(Key key, bool down);
    void handleMouseButton(MouseButton button, bool down, Vec2 position);
    void handleMouseMove(Vec2 position);
    // With the motion the window measured (it keeps coming while the cursor is locked).
    void handleMouseMove(Vec2 position, Vec2 motion);
    // A scripted pad in slot `index` (rumble requests are only kept on the device).
    GamepadDevice& handlePadConnect(int index);
    // A pad driven by hardware: its rumble goes to `rumble`.
    GamepadDevice& connectPad(int index, const std::string& name, GamepadDevice::RumbleSink rumble, bool canRumble);
    void handlePadDisconnect(int index);
    void handlePadAxis(int index, PadAxis axis, float value);
    void handlePadButton(int index, PadButton button, bool down);
    GamepadDevice* pad(int index);
    void handleTouch(int finger, TouchPhase phase, Vec2 position);
    // The window lost focus: everything held is let go.
    void handleFocusLost();
    // The game went out of sight (a phone's app switch, a hidden browser tab, a minimised
    // window): everything held is let go, and wentHidden() says so in the next tick.
    void handleHidden();
    bool wentHidden() const { return hiddenThisTick_; }

    // The mouse plays the touch screen (desktop --touch): its left button is finger 0,
    // and the screen counts as touched from the start.
    void setMouseAsTouch(bool on) {
        mouseAsTouch_ = on;
        if (on) lastKind_ = InputKind::Touch;
    }
    bool mouseAsTouch() const { return mouseAsTouch_; }
    // A key or mouse button, a pad's button or stick, or a finger: whichever went down
    // last (a keyboard before anything).
    InputKind lastKind() const { return lastKind_; }
    // The touch screen is what the player used last. The on-screen controls are drawn
    // only then: a key or a pad puts them away, a touch brings them back.
    bool touchScreenInUse() const { return lastKind_ == InputKind::Touch; }
    // Fingers on the screen now.
    size_t touchCount() const { return fingers_.size(); }
    // A finger down now, or one that landed since the last tick (however short the tap).
    bool anyTouch() const { return !fingers_.empty() || touchesBegan_ > 0; }
    // Where each finger on the screen is now, by finger id (window fractions).
    const std::map<int, Vec2>& fingers() const { return fingers_; }

    // The touch-control manager of the running scene, if there is one.
    TouchManager* touchManager() const { return touchManager_; }
    void setTouchManager(TouchManager* manager) { touchManager_ = manager; }

    // Runs one tick now (the engine's input phase calls it; tests may too).
    void runTick(float deltaTime, double now);

    void input(Engine& engine) override;
    void frameEnd(Engine& engine) override;

private:
    struct SetupHandler {
        std::function<void()> run;
        std::weak_ptr<LifeToken> owner;
        bool owned = false;  // false: the service keeps it for good
    };
    struct OwnedDevice {
        const InputDevice* device;
        std::weak_ptr<LifeToken> owner;
    };
    static bool ownerGone(const std::weak_ptr<LifeToken>& owner);
    void setUp();
    void addSetupHandler(SetupHandler handler);

    Engine& engine_;
    Keyboard& keyboard_;
    std::shared_ptr<InputDevice> null_;
    std::vector<std::shared_ptr<InputDevice>> devices_;
    std::map<int, std::shared_ptr<GamepadDevice>> pads_;
    InputDevice* active_ = nullptr;
    std::vector<SetupHandler> setupHandlers_;
    std::vector<OwnedDevice> ownedDevices_;
    std::vector<TouchEvent> pendingTouches_;
    std::map<int, Vec2> fingers_;
    TouchManager* touchManager_ = nullptr;
    uint64_t tick_ = 0;
    bool setUp_ = false;
    bool enabled_ = true;
    bool mouseAsTouch_ = false;
    InputKind lastKind_ = InputKind::Keyboard;
    int touchesPending_ = 0, touchesBegan_ = 0;            // fingers that landed: since the tick, in it
    bool hiddenPending_ = false, hiddenThisTick_ = false;  // went out of sight: since the tick, in it
};
