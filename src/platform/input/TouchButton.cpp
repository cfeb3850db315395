/*
 * Circle hit test, feeding and drawing of a button, whose pressed state is the finger's tracking
 * plus a tap latch.
 */
#include "platform/input/TouchButton.h"

#include "platform/input/ControlTypeNames.h"
#include "platform/input/TouchDevice.h"

bool TouchButton::hitTest(Vec2 position, float aspect) const { return touchDistance(center, position, aspect) <= radius; }

void TouchButton::feed(InputDevice& device, float) {
    // The cast relies on the caller passing a TouchDevice, as TouchManager does. A touch that
    // began and ended between two feeds reads pressed here once, then released on the next feed.
    static_cast<TouchDevice&>(device).feedButton(target, tracking_ || tapped_);
    tapped_ = false;
}

void TouchButton::glyphs(std::vector<TouchGlyph>& out, float) const {
    out.push_back({TouchGlyph::Kind::Button, center, radius, {}, pressed(), label, icon});
}

void TouchButton::Describe(TypeBuilder<TouchButton>& t) {
    t.field("center", &TouchButton::center)
        .field("radius", &TouchButton::radius)
        .field("target", &TouchButton::target)
        .field("label", &TouchButton::label)
        .field("icon", &TouchButton::icon);
}
