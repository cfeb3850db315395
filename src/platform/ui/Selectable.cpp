/*
 * Gives a widget's graphic one colour per call, the first state that holds winning; an explicit
 * target comes before the object's own graphic.
 */
#include "platform/ui/Selectable.h"

#include "platform/assets/TypeBuilder.h"

Graphic* Selectable::tintTarget() const {
    Graphic* g = targetGraphic.get();
    return g ? g : gameObject().getComponent<Graphic>();
}

void Selectable::applyTint(bool selected, bool hovered, bool pressed) {
    Graphic* g = tintTarget();
    if (!g) return;
    // Tested first, so a widget disabled while held down does not look pressed.
    if (!IsInteractable()) g->tint = disabledColor;
    else if (pressed) g->tint = pressedColor;
    else if (selected) g->tint = selectedColor;
    else if (hovered) g->tint = highlightedColor;
    else g->tint = normalColor;
}
