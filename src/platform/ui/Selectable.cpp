#include "platform/ui/Selectable.h"

#include "platform/assets/TypeBuilder.h"

void Selectable::applyTint(bool selected, bool hovered, bool pressed) {
    Graphic* g = targetGraphic.get();
    if (!g) g = gameObject().getComponent<Graphic>();
    if (!g) return;
    if (!IsInteractable()) g->tint = disabledColor;
    else if (pressed) g->tint = pressedColor;
    else if (selected) g->tint = selectedColor;
    else if (hovered) g->tint = highlightedColor;
    else g->tint = normalColor;
}
