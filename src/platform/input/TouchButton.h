// An on-screen button: a circle that holds its control (first action for jump, right
// command for pause) while the finger that landed on it stays down.
#pragma once

#include "platform/assets/TypeBuilder.h"
#include "platform/input/TouchControl.h"

class TouchButton : public TouchControl {
public:
    Vec2 center{0.88f, 0.78f};
    float radius = 0.09f;
    InputControlType target = InputControlType::Action1;
    std::string label = "Jump";
    std::string icon;  // a texture drawn on the circle (the jump arrow); empty: a plain circle

    bool pressed() const { return tracking_ || tapped_; }

    int priority() const override { return 2; }
    bool hitTest(Vec2 position, float aspect) const override;
    // A tap that lands and lifts before the next update still presses once.
    void touchBegan(Vec2, float) override { tracking_ = tapped_ = true; }
    void touchMoved(Vec2, float) override {}
    void touchEnded() override { tracking_ = false; }
    void feed(InputDevice& device, float deltaTime) override;
    void glyphs(std::vector<TouchGlyph>& out, float aspect) const override;

    static void Describe(TypeBuilder<TouchButton>& t);

private:
    bool tapped_ = false;  // went down since the last feed
};
