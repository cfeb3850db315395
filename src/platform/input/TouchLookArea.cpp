#include "platform/input/TouchLookArea.h"

#include "platform/input/TouchDevice.h"
#include "platform/input/TouchStick.h"

bool TouchLookArea::hitTest(Vec2 position, float) const { return insideArea(area, position); }

void TouchLookArea::touchBegan(Vec2 position, float aspect) {
    tracking_ = true;
    last_ = current_ = position;
    aspect_ = aspect;
}

void TouchLookArea::touchMoved(Vec2 position, float aspect) {
    current_ = position;
    aspect_ = aspect;
}

void TouchLookArea::touchEnded() {
    tracking_ = false;
    value_ = Vec2(0);
}

void TouchLookArea::feed(InputDevice& device, float deltaTime) {
    value_ = Vec2(0);
    if (tracking_ && deltaTime > 0) {
        Vec2 d = current_ - last_;
        value_ = glm::clamp(Vec2(d.x * aspect_, -d.y) / deltaTime * sensitivity, Vec2(-1), Vec2(1));
    }
    last_ = current_;
    static_cast<TouchDevice&>(device).feedStick(InputControlType::RightStickUp, value_);
}

void TouchLookArea::Describe(TypeBuilder<TouchLookArea>& t) {
    t.field("area", &TouchLookArea::area).field("sensitivity", &TouchLookArea::sensitivity);
}
