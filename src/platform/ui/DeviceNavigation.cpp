#include "platform/ui/DeviceNavigation.h"

#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiSystem.h"

#include <memory>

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

}  // namespace

void connectInputDevices(Engine& engine, EventSystem& events) {
    events.addNavigationSource([&engine]() {
        NavigationInput in;
        auto* input = engine.services().find<InputSystem>();
        if (!input || !input->enabled()) return in;
        InputDevice& device = input->activeDevice();
        in.move = device.direction().vector();
        in.submit = device.action1().wasPressed();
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
