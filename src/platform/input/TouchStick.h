// The on-screen movement stick: a finger landing in its area sets the stick's centre
// there; dragging away from it by `radius` (window heights) is full deflection.
#pragma once

#include "platform/assets/TypeBuilder.h"
#include "platform/input/TouchControl.h"

class TouchStick : public TouchControl {
public:
    // Where a finger may start the stick (x, y, width, height in window fractions).
    Vec4 area{0, 0.3f, 0.45f, 0.7f};
    // Where the stick rests while no finger holds it.
    Vec2 restPosition{0.15f, 0.75f};
    float radius = 0.12f;
    // Feeds the right stick instead of the left one.
    bool rightStick = false;

    Vec2 value() const { return value_; }

    int priority() const override { return 1; }
    bool hitTest(Vec2 position, float aspect) const override;
    void touchBegan(Vec2 position, float aspect) override;
    void touchMoved(Vec2 position, float aspect) override;
    void touchEnded() override;
    void feed(InputDevice& device, float deltaTime) override;
    void glyphs(std::vector<TouchGlyph>& out, float aspect) const override;

    static void Describe(TypeBuilder<TouchStick>& t);

private:
    Vec2 origin_{0};
    Vec2 value_{0};
};

bool insideArea(Vec4 area, Vec2 p);
