/*
 * Turns anchors, pivot and offsets into a rectangle within the parent, and builds the scaling map
 * that children inherit.
 */
#include "platform/ui/RectTransform.h"

#include "platform/assets/TypeBuilder.h"
#include "platform/core/GameObject.h"

UiRect RectTransform::layoutIn(const UiRect& parent) const {
    Vec2 pmin = parent.min();
    Vec2 psize = parent.size();
    Vec2 aMin = pmin + anchorMin * psize;
    Vec2 aMax = pmin + anchorMax * psize;
    // sizeDelta adds to the anchor span. In a parent 1000 wide from 0, anchors 0.25 and 0.75 with
    // sizeDelta -20 give 480; pivot 0.5 and position 10 put the left edge at 510 - 240 = 270.
    Vec2 size = (aMax - aMin) + sizeDelta;
    Vec2 reference = aMin + (aMax - aMin) * pivot;
    Vec2 pivotPoint = reference + anchoredPosition;
    Vec2 min = pivotPoint - pivot * size;
    return {min.x, min.y, size.x, size.y};
}

UiMap RectTransform::childMap(const UiMap& parentMap, const UiRect& own) const {
    // Local scale works about the pivot: q -> p + s (q - p), then the parent's map.
    Vec3 s3 = gameObject().transform().localScale();
    Vec2 s{s3.x, s3.y};
    Vec2 p = own.min() + pivot * own.size();
    UiMap m;
    m.scale = parentMap.scale * s;
    // This offset keeps the pivot fixed: with scale 2 and pivot at 50 it is -50, so 50 still maps
    // to 50.
    m.offset = parentMap.offset + parentMap.scale * (p - s * p);
    return m;
}

void RectTransform::stretchToParent() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    anchoredPosition = {0, 0};
    sizeDelta = {0, 0};
}

void RectTransform::Describe(TypeBuilder<RectTransform>& t) {
    t.field("anchorMin", &RectTransform::anchorMin)
        .field("anchorMax", &RectTransform::anchorMax)
        .field("pivot", &RectTransform::pivot)
        .field("anchoredPosition", &RectTransform::anchoredPosition)
        .field("sizeDelta", &RectTransform::sizeDelta);
}
