#include "platform/ui/DeviceNavigation.h"

#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiSystem.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// Follows one finger from the frame it touches until it lifts, so a tap becomes a
// pointer down, drags and an up where it left the glass.
class TouchPointer {
public:
    // Fills `p` from the touch screen and returns true while a finger is followed.
    bool step(const InputSystem& input, Vec2 screen, PointerInput& p) {
        const auto& fingers = input.fingers();
        if (finger_ >= 0) {
            auto it = fingers.find(finger_);
            if (it == fingers.end()) {
                finger_ = -1;
                p = {.present = true, .position = last_, .up = true};
                return true;
            }
            last_ = it->second * screen;
            p = {.present = true, .position = last_, .held = true};
            return true;
        }
        if (fingers.empty()) return false;
        // The lowest id is the first finger; the others belong to the on-screen controls.
        finger_ = fingers.begin()->first;
        last_ = fingers.begin()->second * screen;
        p = {.present = true, .position = last_, .down = true, .held = true};
        return true;
    }

private:
    int finger_ = -1;
    Vec2 last_{0};
};

PointerInput mousePointer(const Keyboard& kb, Vec2 screen) {
    return {.present = true,
            .position = kb.mousePosition() * screen,
            .down = kb.mouseWentDown(MouseButton::Left),
            .held = kb.mouseHeld(MouseButton::Left),
            .up = kb.mouseWentUp(MouseButton::Left)};
}

// While the input service is switched off (the game stops its character so, as the hub
// does while a portal's panel is up) the devices read zero; the pads' own state still
// moves the selection and presses, or a pad alone could never leave that panel.
class PadsWhileDisabled {
public:
    NavigationInput read(const InputSystem& input) {
        NavigationInput in;
        bool a = false;
        for (const auto& d : input.devices()) {
            auto* pad = dynamic_cast<const GamepadDevice*>(d.get());
            if (!pad) continue;
            Vec2 move{pad->axis(PadAxis::LeftX), -pad->axis(PadAxis::LeftY)};
            if (pad->button(PadButton::DPadLeft)) move.x = -1;
            if (pad->button(PadButton::DPadRight)) move.x = 1;
            if (pad->button(PadButton::DPadUp)) move.y = 1;
            if (pad->button(PadButton::DPadDown)) move.y = -1;
            if (glm::length(move) > glm::length(in.move)) in.move = move;
            a = a || pad->button(PadButton::A);
        }
        in.submit = a && !aHeld_;
        aHeld_ = a;
        return in;
    }
    void reset(bool aHeldNow) { aHeld_ = aHeldNow; }

private:
    bool aHeld_ = true;  // a press that was already down when the service went off does not count
};

// A pad's B is the back input of every panel, read from the pads themselves so it also
// works while the input service is switched off. One press counts once.
class PadBack {
public:
    bool pressed(const InputSystem& input) {
        bool b = false;
        for (const auto& d : input.devices())
            if (auto* pad = dynamic_cast<const GamepadDevice*>(d.get())) b = b || pad->button(PadButton::B);
        bool edge = b && !held_;
        held_ = b;
        return edge;
    }

private:
    bool held_ = false;
};

// A device attached in this frame (the skin page's preview brings the character's own
// keyboard device) reads a key that was already held as a fresh press: the Space that
// opened the page would press its Choose as well. Its first frame does not submit.
class NewDevices {
public:
    bool isNew(const InputSystem& input, const InputDevice& device) {
        std::vector<const InputDevice*> now;
        for (const auto& d : input.devices()) now.push_back(d.get());
        bool fresh = std::find(known_.begin(), known_.end(), &device) == known_.end();
        known_ = std::move(now);
        return fresh;
    }

private:
    std::vector<const InputDevice*> known_;
};

}  // namespace

void connectInputDevices(Engine& engine, EventSystem& events) {
    auto pads = std::make_shared<PadsWhileDisabled>();
    auto back = std::make_shared<PadBack>();
    auto fresh = std::make_shared<NewDevices>();
    events.addNavigationSource([&engine, pads, back, fresh]() {
        NavigationInput in;
        auto* input = engine.services().find<InputSystem>();
        if (!input) return in;
        bool cancel = back->pressed(*input);
        if (!input->enabled()) {
            in = pads->read(*input);
        } else {
            pads->reset(true);
            InputDevice& device = input->activeDevice();
            in.move = device.direction().vector();
            bool newDevice = fresh->isNew(*input, device);
            in.submit = device.action1().wasPressed() && !newDevice;
        }
        in.cancel = cancel;
        return in;
    });
    auto touch = std::make_shared<TouchPointer>();
    events.setPointerSource([&engine, touch]() {
        PointerInput p;
        auto* ui = engine.services().find<UiSystem>();
        if (!ui) return p;
        Vec2 screen = ui->screenSize();
        if (auto* input = engine.services().find<InputSystem>()) {
            // With the mouse playing the touch screen its button is finger 0 too;
            // following the finger keeps one click from counting twice.
            if (touch->step(*input, screen, p)) return p;
            return mousePointer(input->keyboard(), screen);
        }
        if (auto* kb = engine.services().find<Keyboard>()) p = mousePointer(*kb, screen);
        return p;
    });
}
