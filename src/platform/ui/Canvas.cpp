/*
 * Works out how many pixels one canvas unit covers, and registers the canvas's fields.
 */
#include "platform/ui/Canvas.h"

#include "platform/assets/TypeBuilder.h"

#include <cmath>

float canvasScaleFactor(Vec2 screen, Vec2 reference, float match) {
    if (reference.x <= 0 || reference.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
    // Averaging logarithms lets opposite ratios cancel: double width and half height at match 0.5
    // give 2^0 = 1.
    float w = std::log2(screen.x / reference.x), h = std::log2(screen.y / reference.y);
    return std::exp2(w + (h - w) * math::clamp01(match));
}

void Canvas::Describe(TypeBuilder<Canvas>& t) {
    t.field("renderMode", &Canvas::renderMode)
        .field("sortingOrder", &Canvas::sortingOrder)
        .field("referenceResolution", &Canvas::referenceResolution)
        .field("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
}
