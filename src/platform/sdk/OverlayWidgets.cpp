/*
 * Each builder adds one component to an existing object, sets it up and returns it by reference
 * for further changes.
 */
#include "platform/sdk/OverlayWidgets.h"

#include "platform/core/GameObject.h"

namespace overlay_widgets {

RectTransform& place(GameObject& o, Vec2 anchor, Vec2 position, Vec2 size) {
    auto& rt = o.addComponent<RectTransform>();
    // Anchors and pivot coincide, so the position is an offset from that point of the parent and
    // the size is absolute.
    rt.anchorMin = rt.anchorMax = rt.pivot = anchor;
    rt.anchoredPosition = position;
    rt.sizeDelta = size;
    return rt;
}

Text& label(GameObject& o, std::string text, float size, Color color, TextAlign align, bool bold) {
    auto& t = o.addComponent<Text>();
    t.text = std::move(text);
    t.fontSize = size;
    t.color = color;
    t.alignment = align;
    t.bold = bold;
    t.raycastTarget = false;
    return t;
}

Image& panel(GameObject& o, Color color, bool catchesPointer) {
    auto& image = o.addComponent<Image>();
    image.color = color;
    image.raycastTarget = catchesPointer;
    return image;
}

}  // namespace overlay_widgets
