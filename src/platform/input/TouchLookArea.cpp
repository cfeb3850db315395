/*
 * Turns a finger's drag into look motion: touch events only record positions, and feed() sends the
 * distance covered since the previous feed.
 */
#include "platform/input/TouchLookArea.h"

#include "platform/input/TouchDevice.h"
#include "platform/input/TouchStick.h"

bool TouchLookArea::hitTest(Vec2 position, float) const { return insideArea(area, position); }

void TouchLookArea::touchBegan(Vec2 position, float) {
    tracking_ = true;
    last_ = current_ = position;
}

void TouchLookArea::touchMoved(Vec2 position, float) { current_ = position; }

void TouchLookArea::touchEnded() {
    tracking_ = false;
    value_ = Vec2(0);
}

void TouchLookArea::feed(InputDevice& device, float /*deltaTime*/) {
    value_ = Vec2(0);
    if (tracking_) {
        Vec2 d = current_ - last_;
        // Y is flipped: dragging from y 0.5 to 0.4 gives +0.1 at sensitivity 1.
        value_ = Vec2(d.x, -d.y) * sensitivity;
    }
    // Without this, the same movement would be sent again next time.
    last_ = current_;
    static_cast<TouchDevice&>(device).feedLook(value_);
}

void TouchLookArea::Describe(TypeBuilder<TouchLookArea>& t) {
    t.field("area", &TouchLookArea::area).field("sensitivity", &TouchLookArea::sensitivity);
}
