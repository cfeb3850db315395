/*
 * Collects input between ticks and publishes it once per tick through runTick. Keys, mouse and pad
 * changes go straight to the keyboard state or the pad device, while touches are queued until the
 * tick hands them to the touch manager. A tick first drops what belonged to destroyed owners, runs
 * the set-up handlers if they haven't run yet, then updates and commits each device and finally
 * chooses the active one. The devices are shared, but active_ and the owner records are raw
 * pointers, so removal has to go through detachDevice.
 */
#include "platform/input/InputSystem.h"

#include "platform/core/Engine.h"
#include "platform/input/TouchManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

InputSystem::InputSystem(Engine& engine, Keyboard& keyboard)
    : engine_(engine), keyboard_(keyboard), null_(std::make_shared<InputDevice>("None")) {
    engine_.addSystem(*this);
}

InputSystem::~InputSystem() { engine_.removeSystem(*this); }

void InputSystem::attachDevice(std::shared_ptr<InputDevice> device) {
    if (!device || isAttached(*device)) return;
    devices_.push_back(std::move(device));
}

void InputSystem::attachDevice(std::shared_ptr<InputDevice> device, const Object& owner) {
    if (!device) return;
    // The address is taken before the pointer is moved away. An earlier owner record for the
    // device is replaced, so the latest owner decides when it leaves.
    const InputDevice* d = device.get();
    attachDevice(std::move(device));
    std::erase_if(ownedDevices_, [&](const OwnedDevice& o) { return o.device == d; });
    ownedDevices_.push_back({d, owner.lifeToken()});
}

void InputSystem::detachDevice(const InputDevice& device) {
    // active_ and the owner records are cleared first, since dropping the shared pointer may
    // destroy the device.
    if (active_ == &device) active_ = nullptr;
    std::erase_if(ownedDevices_, [&](const OwnedDevice& o) { return o.device == &device; });
    std::erase_if(devices_, [&](const auto& d) { return d.get() == &device; });
}

bool InputSystem::ownerGone(const std::weak_ptr<LifeToken>& owner) {
    // An owner counts as gone when its token has expired, or when the token is still alive but no
    // longer points at a target.
    auto token = owner.lock();
    return !token || !token->target;
}

void InputSystem::releaseDeadOwners() {
    std::erase_if(setupHandlers_, [](const SetupHandler& h) { return h.owned && ownerGone(h.owner); });
    // Collected first because detachDevice erases from ownedDevices_, which would break a loop
    // running over it.
    std::vector<const InputDevice*> orphans;
    for (const OwnedDevice& o : ownedDevices_)
        if (ownerGone(o.owner)) orphans.push_back(o.device);
    for (const InputDevice* d : orphans) detachDevice(*d);
}

bool InputSystem::isAttached(const InputDevice& device) const {
    return std::any_of(devices_.begin(), devices_.end(), [&](const auto& d) { return d.get() == &device; });
}

InputDevice& InputSystem::activeDevice() {
    if (active_) return *active_;
    if (!devices_.empty()) return *devices_.front();
    return *null_;
}

void InputSystem::onSetup(std::function<void()> handler) {
    if (handler) addSetupHandler({std::move(handler), {}, false});
}

void InputSystem::onSetup(std::function<void()> handler, const Object& owner) {
    if (handler) addSetupHandler({std::move(handler), owner.lifeToken(), true});
}

void InputSystem::addSetupHandler(SetupHandler handler) {
    // Copied before the move, and run from the copy: a handler that registers another one may make
    // setupHandlers_ reallocate while it is running.
    auto run = handler.run;
    setupHandlers_.push_back(std::move(handler));
    if (setUp_) run();
}

void InputSystem::setUp() {
    // Set before the handlers run. Otherwise a handler registered by one of them would only be
    // stored, and the copy below would miss it.
    setUp_ = true;
    // Handlers may register more handlers; those run at once inside onSetup.
    auto handlers = setupHandlers_;
    for (auto& h : handlers) {
        // Checked again here because an earlier handler in this loop may have destroyed the owner.
        if (h.owned && ownerGone(h.owner)) continue;
        try {
            h.run();
        } catch (const std::exception& e) {
            engine_.log().write(LogLevel::Error, fmt::format("An input set-up handler failed: {}", e.what()));
        }
    }
}

bool InputSystem::supportsVibration() const {
    return std::any_of(devices_.begin(), devices_.end(), [](const auto& d) { return d->canVibrate(); });
}

bool InputSystem::vibrateOnce() {
    InputDevice* target = nullptr;
    if (active_ && active_->canVibrate()) target = active_;
    for (auto& d : devices_)
        if (!target && d->canVibrate()) target = d.get();
    if (!target) return false;
    target->vibrateFor(1.0f, kOneShotVibrationSeconds);
    return true;
}

void InputSystem::handleKey(Key key, bool down) {
    if (down) lastKind_ = InputKind::Keyboard;
    if (down) keyboard_.press(key);
    else keyboard_.release(key);
}

void InputSystem::handleMouseButton(MouseButton button, bool down, Vec2 position) {
    if (down) keyboard_.pressMouse(button, position);
    else keyboard_.releaseMouse(button, position);
    // Releases don't change the last kind. A left click that plays a finger is left out too, as
    // handleTouch marks it as touch.
    if (down && !(mouseAsTouch_ && button == MouseButton::Left)) lastKind_ = InputKind::Keyboard;
    if (mouseAsTouch_ && button == MouseButton::Left) handleTouch(0, down ? TouchPhase::Down : TouchPhase::Up, position);
}

void InputSystem::handleMouseMove(Vec2 position) { handleMouseMove(position, position - keyboard_.mousePosition()); }

void InputSystem::handleMouseMove(Vec2 position, Vec2 motion) {
    keyboard_.moveMouse(position, motion);
    if (mouseAsTouch_ && keyboard_.mouseHeld(MouseButton::Left)) handleTouch(0, TouchPhase::Move, position);
}

GamepadDevice& InputSystem::handlePadConnect(int index) { return connectPad(index, fmt::format("Gamepad {}", index), nullptr, true); }

GamepadDevice& InputSystem::connectPad(int index, const std::string& name, GamepadDevice::RumbleSink rumble, bool canRumble) {
    // A slot already in use keeps its device, and the new name and rumble callback are ignored.
    if (auto* existing = pad(index)) return *existing;
    auto device = std::make_shared<GamepadDevice>(index, name, std::move(rumble), canRumble);
    pads_[index] = device;
    attachDevice(device);
    engine_.log().write(LogLevel::Info, fmt::format("Gamepad connected: {}", name));
    return *device;
}

void InputSystem::handlePadDisconnect(int index) {
    auto it = pads_.find(index);
    if (it == pads_.end()) return;
    engine_.log().write(LogLevel::Info, fmt::format("Gamepad disconnected: {}", it->second->name()));
    // Stopped while the device is still whole and its rumble callback usable; the backend closes
    // the controller only after this returns.
    it->second->stopVibration();
    detachDevice(*it->second);
    pads_.erase(it);
}

void InputSystem::handlePadAxis(int index, PadAxis axis, float value) {
    if (auto* p = pad(index)) {
        p->setAxis(axis, value);
        // A light push or a drifting stick moves the axis without changing the last kind: 0.3
        // leaves it alone, -0.8 switches to Gamepad.
        if (std::abs(value) > 0.5f) lastKind_ = InputKind::Gamepad;
    }
}

void InputSystem::handlePadButton(int index, PadButton button, bool down) {
    if (auto* p = pad(index)) {
        p->setButton(button, down);
        if (down) lastKind_ = InputKind::Gamepad;
    }
}

GamepadDevice* InputSystem::pad(int index) {
    auto it = pads_.find(index);
    return it == pads_.end() ? nullptr : it->second.get();
}

void InputSystem::handleTouch(int finger, TouchPhase phase, Vec2 position) {
    if (phase == TouchPhase::Down) lastKind_ = InputKind::Touch;
    position = glm::clamp(position, Vec2(0), Vec2(1));
    // Counted apart from fingers_, so a tap that lands and lifts between two ticks still shows in
    // anyTouch for one tick although fingers_ is empty again.
    if (phase == TouchPhase::Down) ++touchesPending_;
    if (phase == TouchPhase::Up) fingers_.erase(finger);
    else fingers_[finger] = position;
    pendingTouches_.push_back({finger, phase, position});
}

void InputSystem::handleFocusLost() {
    keyboard_.releaseAll();
    for (auto& [index, p] : pads_) p->releaseAll();
    // Each finger gets an Up at its last known position, so on-screen controls see the touch end
    // even if the window never reports it.
    for (auto& [finger, pos] : fingers_) pendingTouches_.push_back({finger, TouchPhase::Up, pos});
    fingers_.clear();
}

void InputSystem::handleHidden() {
    handleFocusLost();
    hiddenPending_ = true;
}

void InputSystem::runTick(float deltaTime, double now) {
    // Comes first so that no device is updated after its owner was destroyed.
    releaseDeadOwners();
    if (!setUp_) setUp();
    // Incremented before use, so the first tick is 1 and a lastInputTick of 0 can mean "never".
    ++tick_;
    keyboard_.holdTaps();
    // Touches reach the on-screen controls before the devices read them.
    auto touches = std::move(pendingTouches_);
    // A moved-from vector has no guaranteed contents, so it is emptied explicitly before new
    // touches are queued.
    pendingTouches_.clear();
    touchesBegan_ = std::exchange(touchesPending_, 0);
    hiddenThisTick_ = std::exchange(hiddenPending_, false);
    if (touchManager_)
        for (const auto& t : touches) touchManager_->handleTouch(t);

    if (!enabled_)
        for (auto& [index, p] : pads_) p->forgetPresses();
    // The copy also shares ownership, so a device detached during the loop stays alive until its
    // commit is done.
    auto devices = devices_;  // an update may attach or detach devices
    for (auto& d : devices) d->expireVibration(now);
    for (auto& d : devices) {
        if (!enabled_) {
            // Disabled devices skip update but are still committed, so held controls go through a
            // release.
            d->commitZero(tick_);
            continue;
        }
        try {
            d->update(tick_, deltaTime);
        } catch (const std::exception& e) {
            engine_.log().write(LogLevel::Error, fmt::format("Input device '{}' failed to update: {}", d->name(), e.what()));
        }
        // Runs even if update threw, so whatever was fed before the exception is published in this
        // tick.
        d->commitTick(tick_);
    }
    // Goes over the live list rather than the copy, so a device detached during this tick can't
    // become active. A tie keeps the earlier choice: if two devices both last changed on tick 9,
    // the first in the list wins, or the active one if it is among them.
    for (auto& d : devices_)
        if (d->lastInputTick() > 0 && (!active_ || d->lastInputTick() > active_->lastInputTick())) active_ = d.get();
}

void InputSystem::input(Engine& engine) { runTick(engine.time().unscaledDeltaTime(), engine.time().unscaledTime()); }

void InputSystem::frameEnd(Engine&) {
    releaseDeadOwners();
    // Went-down and went-up marks last one frame; events for the next frame come after this.
    keyboard_.newFrame();
}
