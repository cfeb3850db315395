// A scroll view: moves its content rectangle up and down inside its own rectangle
// (which clips it). The vertical normalised position is 1 at the top, 0 at the bottom.
#pragma once

#include "platform/ui/Selectable.h"

class RectTransform;

class ScrollView : public Selectable {
public:
    Ref<RectTransform> content;
    float scrollSensitivity = 60;  // canvas units per wheel step

    float verticalNormalizedPosition() const { return position_; }
    void setVerticalNormalizedPosition(float v);
    // How far the content can move, canvas units.
    float scrollRange() const;
    // Places the content for the current position (the interface does it before layout).
    void placeContent();

    // Up and down scroll a step while there is more to see that way; at the end the
    // selection moves on.
    bool onMove(MoveDirection d) override;
    void onSubmit() override {}
    void onPointerDown(Vec2 screen) override { dragFrom_ = screen; }
    void onPointerDrag(Vec2 screen) override;
    void onPointerClick(Vec2) override {}
    void onScroll(float steps) override;

    static void Describe(TypeBuilder<ScrollView>& t);

private:
    float position_ = 1;
    Vec2 dragFrom_{0};
};
