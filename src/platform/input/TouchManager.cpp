/*
 * Routes fingers to on-screen controls and lets those controls feed one shared touch device.
 * handleTouch binds a finger to the control it lands on, and later moves and the lift go to that
 * control wherever the finger is. The device's feeder calls back into feed, which drops bindings
 * to dead or disabled controls before the live ones write their values. Enabling registers the
 * manager and its device with the input service; disabling undoes both.
 */
#include "platform/input/TouchManager.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/InputSystem.h"
#include "platform/input/TouchDevice.h"

#include <algorithm>

TouchManager::TouchManager() : device_(std::make_shared<TouchDevice>([this](TouchDevice&, float dt) { feed(dt); })) {}

TouchManager::~TouchManager() {
    // The feeder captures this, and the shared device may outlive the manager, so the callback is
    // cut first.
    device_->setFeeder(nullptr);
    if (InputSystem* s = service()) {
        // Clears the registration only if it is still ours; another manager that has taken over
        // keeps its place.
        if (s->touchManager() == this) s->setTouchManager(nullptr);
        s->detachDevice(*device_);
    }
}

InputSystem* TouchManager::service() const {
    Engine* e = Engine::tryCurrent();
    return e ? e->services().find<InputSystem>() : nullptr;
}

void TouchManager::OnEnable() {
    if (InputSystem* s = service()) {
        s->setTouchManager(this);
        s->attachDevice(device_);
    }
}

void TouchManager::OnDisable() {
    releaseAll();
    if (InputSystem* s = service()) {
        if (s->touchManager() == this) s->setTouchManager(nullptr);
        s->detachDevice(*device_);
    }
}

void TouchManager::setControlsEnabled(bool on) {
    if (!on) releaseAll();
    controlsEnabled = on;
}

std::vector<TouchControl*> TouchManager::liveControls() const {
    auto all = gameObject().getComponentsInChildren<TouchControl>();
    std::erase_if(all, [](TouchControl* c) { return !c->isActiveAndEnabled(); });
    // Highest priority first, so the first hit in handleTouch wins; the stable sort keeps controls
    // of equal priority in the order they were found.
    std::stable_sort(all.begin(), all.end(), [](auto* a, auto* b) { return a->priority() > b->priority(); });
    return all;
}

void TouchManager::releaseAll() {
    // The reference yields null once its control is gone, hence the test before the call.
    for (auto& [finger, control] : fingers_)
        if (TouchControl* c = control.get()) c->touchEnded();
    fingers_.clear();
}

void TouchManager::handleTouch(const TouchEvent& e) {
    if (!controlsEnabled) {
        if (e.phase == TouchPhase::Down && enableControlsOnTouch) {
            controlsEnabled = true;
            enableControlsOnTouch = false;
        }
        return;
    }
    if (e.phase == TouchPhase::Down) {
        // A second Down from a finger already bound is ignored, so it cannot claim another
        // control.
        if (fingers_.count(e.finger)) return;
        for (TouchControl* c : liveControls()) {
            // A control follows one finger at a time.
            if (c->tracking() || !c->hitTest(e.position, aspect)) continue;
            c->touchBegan(e.position, aspect);
            fingers_[e.finger] = Ref<TouchControl>(c);
            break;
        }
        return;
    }
    auto it = fingers_.find(e.finger);
    // Fingers that landed on no control have no entry, and their moves and lifts end here.
    if (it == fingers_.end()) return;
    TouchControl* c = it->second.get();
    if (e.phase == TouchPhase::Move) {
        if (c) c->touchMoved(e.position, aspect);
    } else {
        if (c) c->touchEnded();
        fingers_.erase(it);
    }
}

void TouchManager::feed(float deltaTime) {
    // A control switched off (hidden at the end of a level) lets go of its finger.
    for (auto it = fingers_.begin(); it != fingers_.end();) {
        TouchControl* c = it->second.get();
        if (!c || !c->isActiveAndEnabled()) {
            if (c) c->touchEnded();
            // erase returns the next entry, so only the other branch advances the iterator.
            it = fingers_.erase(it);
        } else {
            ++it;
        }
    }
    if (!controlsEnabled) return;
    // Untouched controls feed too, which is how a released stick or button reaches the device as
    // zero or not pressed.
    for (TouchControl* c : liveControls()) c->feed(*device_, deltaTime);
}

std::vector<TouchGlyph> TouchManager::glyphs() const {
    std::vector<TouchGlyph> out;
    if (!controlsEnabled || !isActiveAndEnabled()) return out;
    for (TouchControl* c : liveControls()) c->glyphs(out, aspect);
    return out;
}

void TouchManager::Describe(TypeBuilder<TouchManager>& t) {
    t.field("controlsEnabled", &TouchManager::controlsEnabled).field("enableControlsOnTouch", &TouchManager::enableControlsOnTouch);
}
