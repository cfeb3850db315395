// The device that the on-screen touch controls feed; the touch-control manager
// attaches it while the manager is enabled.
#pragma once

#include "platform/input/InputDevice.h"

#include <functional>

class TouchDevice : public InputDevice {
public:
    using Feeder = std::function<void(TouchDevice&, float deltaTime)>;
    explicit TouchDevice(Feeder feeder);
    void update(uint64_t tick, float deltaTime) override;
    void setFeeder(Feeder feeder) { feeder_ = std::move(feeder); }

    // The controls feed through these.
    void feedStick(InputControlType stickUp, Vec2 value);
    void feedLook(Vec2 motion) { updateLookMotion(motion); }
    void feedButton(InputControlType type, bool pressed) { updateWithState(type, pressed); }

private:
    Feeder feeder_;
};
