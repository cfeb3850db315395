// The layout rectangle of an interface object: anchors in its parent's rectangle, a
// pivot, an anchored position and a size. Units are canvas units (1920x1080
// reference pixels on a screen canvas), y up; the object's local scale scales it
// about its pivot.
#pragma once

#include "platform/core/Component.h"
#include "platform/ui/UiRect.h"

template <class T>
class TypeBuilder;

class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0, 0};
    Vec2 sizeDelta{100, 100};

    // This rectangle in its parent's space, given the parent's rectangle.
    UiRect layoutIn(const UiRect& parentRect) const;
    // Map from this object's local space to the canvas, given the parent's map.
    UiMap childMap(const UiMap& parentMap, const UiRect& ownRect) const;

    // Results of the last layout pass, in screen pixels (y down, origin top left), after
    // the object's own scale.
    const UiRect& screenRect() const { return screenRect_; }
    // The rectangle in its own (pre-scale) space, canvas units.
    const UiRect& rect() const { return rect_; }
    void setLayoutResult(const UiRect& local, const UiRect& screen) {
        rect_ = local;
        screenRect_ = screen;
    }

    // Sets anchors to stretch over the whole parent with no margins.
    void stretchToParent();
    Vec2 sizeWithOffsets() const { return sizeDelta; }

    static void Describe(TypeBuilder<RectTransform>& t);

private:
    UiRect rect_;
    UiRect screenRect_;
};
