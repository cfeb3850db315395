// An axis-aligned rectangle of the interface and the 2D affine map (offset and
// per-axis scale) that takes a rectangle's local space to its canvas.
#pragma once

#include "platform/core/Math.h"

struct UiRect {
    float x = 0, y = 0, w = 0, h = 0;  // x, y: the minimum corner

    Vec2 min() const { return {x, y}; }
    Vec2 max() const { return {x + w, y + h}; }
    Vec2 size() const { return {w, h}; }
    Vec2 center() const { return {x + w * 0.5f, y + h * 0.5f}; }
    bool contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
    bool empty() const { return w <= 0 || h <= 0; }
    friend bool operator==(const UiRect&, const UiRect&) = default;
    static UiRect fromMinMax(Vec2 a, Vec2 b) {
        Vec2 lo = glm::min(a, b), hi = glm::max(a, b);
        return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    }
    UiRect intersect(const UiRect& o) const {
        Vec2 lo = glm::max(min(), o.min()), hi = glm::min(max(), o.max());
        if (hi.x < lo.x || hi.y < lo.y) return {lo.x, lo.y, 0, 0};
        return fromMinMax(lo, hi);
    }
};

struct UiMap {
    Vec2 offset{0};
    Vec2 scale{1};
    Vec2 apply(Vec2 p) const { return offset + scale * p; }
    UiRect apply(const UiRect& r) const { return UiRect::fromMinMax(apply(r.min()), apply(r.max())); }
};
