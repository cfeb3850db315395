/*
 * Turns a widget's interaction state into a tint and a target scale, which advanceState then
 * approaches at a steady rate over successive calls.
 */
#include "platform/ui/Selectable.h"

#include "platform/assets/TypeBuilder.h"

#include <algorithm>
#include <cmath>

Graphic* Selectable::tintTarget() const {
    Graphic* g = targetGraphic.get();
    return g ? g : gameObject().getComponent<Graphic>();
}

void Selectable::applyTint(bool selected, bool hovered, bool pressed) {
    bool usable = IsInteractable();
    // Set before the graphic is looked up, so a widget without one still scales.
    targetScale_ = !usable ? 1 : pressed ? pressedScale : selected ? selectedScale : 1;
    Graphic* g = tintTarget();
    if (!g) return;
    g->lift = !usable || pressed ? 0 : 1;
    if (!usable) g->tint = disabledColor;
    else if (pressed) g->tint = pressedColor;
    else if (selected) g->tint = selectedColor;
    else if (hovered) g->tint = highlightedColor;
    else g->tint = normalColor;
}

void Selectable::advanceState(float seconds) {
    // A full step (pressed to selected, 0.1) takes stateSeconds; smaller ones less.
    float rate = stateSeconds > 0 ? 0.1f / stateSeconds : 1e9f;
    float step = std::max(0.0f, seconds) * rate;
    float d = targetScale_ - stateScale_;
    // Landing exactly on the target avoids overshoot; at the default 0.1 seconds, going from 1 to
    // 1.06 takes 0.06.
    stateScale_ = std::abs(d) <= step ? targetScale_ : stateScale_ + (d > 0 ? step : -step);
}
