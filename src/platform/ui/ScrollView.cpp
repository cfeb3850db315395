#include "platform/ui/ScrollView.h"

#include "platform/assets/TypeBuilder.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

float ScrollView::scrollRange() const {
    auto* own = gameObject().getComponent<RectTransform>();
    RectTransform* c = content.get();
    if (!own || !c) return 0;
    return std::max(0.0f, c->rect().h - own->rect().h);
}

void ScrollView::setVerticalNormalizedPosition(float v) {
    position_ = math::clamp01(v);
    placeContent();
}

void ScrollView::placeContent() {
    // The content hangs from the top of the view (pivot at its top edge): at 1 it
    // shows its top, at 0 its bottom.
    if (RectTransform* c = content.get()) c->anchoredPosition.y = (1 - position_) * scrollRange();
}

void ScrollView::onPointerDrag(Vec2 screen) {
    auto* own = gameObject().getComponent<RectTransform>();
    float range = scrollRange();
    if (!own || range <= 0 || own->rect().h <= 0) return;
    float pixelsPerUnit = own->screenRect().h / own->rect().h;
    float units = (screen.y - dragFrom_.y) / pixelsPerUnit;  // dragging up shows what is below
    dragFrom_ = screen;
    setVerticalNormalizedPosition(position_ + units / range);
}

void ScrollView::onScroll(float steps) {
    float range = scrollRange();
    if (range > 0) setVerticalNormalizedPosition(position_ + steps * scrollSensitivity / range);
}

bool ScrollView::onMove(MoveDirection d) {
    if (d != MoveDirection::Up && d != MoveDirection::Down) return false;
    float range = scrollRange();
    bool up = d == MoveDirection::Up;
    if (range <= 0 || !IsInteractable() || (up ? position_ >= 1 : position_ <= 0)) return false;
    float next = position_ + (up ? 2 : -2) * scrollSensitivity / range;
    // Steps that add up to an end land on it exactly, so the next press leaves.
    if (next < 1e-4f) next = 0;
    if (next > 1 - 1e-4f) next = 1;
    setVerticalNormalizedPosition(next);
    return true;
}

void ScrollView::Describe(TypeBuilder<ScrollView>& t) {
    describeSelectable(t);
    t.field("content", &ScrollView::content)
        .field("scrollSensitivity", &ScrollView::scrollSensitivity)
        .field("verticalNormalizedPosition", &ScrollView::position_);
}
