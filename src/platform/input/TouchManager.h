// The touch-control manager: the scene object that carries the on-screen controls
// (its children with a TouchStick, TouchLookArea or TouchButton), the "controls
// enabled" and "enable controls on next touch" flags, and the touch device they feed.
// Drawing: glyphs() lists what to paint this frame; the interface module paints it.
#pragma once

#include "platform/assets/TypeBuilder.h"
#include "platform/core/Component.h"
#include "platform/input/Touch.h"
#include "platform/input/TouchControl.h"

#include <map>
#include <memory>
#include <vector>

class InputSystem;
class TouchDevice;

class TouchManager : public Component {
public:
    bool controlsEnabled = true;
    // While the controls are off, the next finger to touch the screen switches them on
    // (that touch presses nothing) and clears this flag.
    bool enableControlsOnTouch = false;
    // The window's width over its height, for round buttons (set by the window side).
    float aspect = 16.0f / 9.0f;

    TouchManager();
    ~TouchManager() override;

    bool areControlsEnabled() const { return controlsEnabled; }
    // Off lets go of every finger: the controls read zero and draw nothing.
    void setControlsEnabled(bool on);
    TouchDevice& device() { return *device_; }
    std::vector<TouchGlyph> glyphs() const;

    // From the input service, before the devices' tick.
    void handleTouch(const TouchEvent& e);

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(TypeBuilder<TouchManager>& t);

private:
    std::vector<TouchControl*> liveControls() const;
    void releaseAll();
    void feed(float deltaTime);
    InputSystem* service() const;

    std::shared_ptr<TouchDevice> device_;
    std::map<int, Ref<TouchControl>> fingers_;
};
