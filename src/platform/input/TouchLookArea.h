// The look area: dragging a finger across it turns the camera by how far the finger
// moved (the device's look motion, in screen widths and heights, times `sensitivity`),
// so a drag turns as far at any frame rate. It does not feed the right stick.
#pragma once

#include "platform/assets/TypeBuilder.h"
#include "platform/input/TouchControl.h"

class TouchLookArea : public TouchControl {
public:
    Vec4 area{0.45f, 0, 0.55f, 1};
    float sensitivity = 1;

    int priority() const override { return 0; }
    bool hitTest(Vec2 position, float aspect) const override;
    void touchBegan(Vec2 position, float aspect) override;
    void touchMoved(Vec2 position, float aspect) override;
    void touchEnded() override;
    void feed(InputDevice& device, float deltaTime) override;
    void glyphs(std::vector<TouchGlyph>&, float) const override {}

    Vec2 lastValue() const { return value_; }
    static void Describe(TypeBuilder<TouchLookArea>& t);

private:
    Vec2 last_{0}, current_{0}, value_{0};
};
