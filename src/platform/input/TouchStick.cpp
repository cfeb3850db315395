/*
 * A floating stick: the landing point becomes the origin, drags become a vector of at most length
 * 1, and lifting returns it to zero. Positions are window fractions, so x is scaled by the aspect
 * to measure in window heights like the radius.
 */
#include "platform/input/TouchStick.h"

#include "platform/input/TouchDevice.h"

bool insideArea(Vec4 area, Vec2 p) { return p.x >= area.x && p.y >= area.y && p.x <= area.x + area.z && p.y <= area.y + area.w; }

bool TouchStick::hitTest(Vec2 position, float) const { return insideArea(area, position); }

void TouchStick::touchBegan(Vec2 position, float) {
    tracking_ = true;
    origin_ = position;
    value_ = Vec2(0);
}

void TouchStick::touchMoved(Vec2 position, float aspect) {
    // The radius is a divisor below, so zero or less leaves the value unchanged.
    if (!tracking_ || radius <= 0) return;
    Vec2 d = position - origin_;
    // Window Y grows downwards; the stick's Y is up.
    Vec2 v(d.x * aspect / radius, -d.y / radius);
    float m = glm::length(v);
    // Clamps the length, not each axis, so diagonals are no stronger. With aspect 16/9 and radius
    // 0.12, a drag of 0.0675 to the right gives 0.0675 * 16/9 / 0.12 = 1, full deflection.
    value_ = m > 1 ? v / m : v;
}

void TouchStick::touchEnded() {
    tracking_ = false;
    value_ = Vec2(0);
}

void TouchStick::feed(InputDevice& device, float) {
    auto& touch = static_cast<TouchDevice&>(device);
    touch.feedStick(rightStick ? InputControlType::RightStickUp : InputControlType::LeftStickUp, value_);
}

void TouchStick::glyphs(std::vector<TouchGlyph>& out, float aspect) const {
    Vec2 c = tracking_ ? origin_ : restPosition;
    out.push_back({TouchGlyph::Kind::StickBase, c, radius, {}, tracking_, "", ""});
    // Reverses touchMoved's scaling: a value of 1 to the right puts the knob 0.0675 window widths
    // from the centre in the same example.
    Vec2 knob = c + Vec2(value_.x * radius / (aspect > 0 ? aspect : 1), -value_.y * radius);
    out.push_back({TouchGlyph::Kind::StickKnob, knob, radius * 0.45f, {}, tracking_, "", ""});
}

void TouchStick::Describe(TypeBuilder<TouchStick>& t) {
    t.field("area", &TouchStick::area)
        .field("restPosition", &TouchStick::restPosition)
        .field("radius", &TouchStick::radius)
        .field("rightStick", &TouchStick::rightStick);
}
