// Base of the on-screen controls the touch-control manager owns (stick, look area,
// button): hit-testing a finger, following it, and feeding the touch device. Their
// drawing is a list of glyphs that the interface module paints.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/input/InputControlType.h"

#include <string>
#include <vector>

class InputDevice;

// One shape to draw, in window fractions (0 0 top left); radius in fractions of the
// window's height so circles stay round.
struct TouchGlyph {
    enum class Kind { StickBase, StickKnob, Button, Area } kind = Kind::Button;
    Vec2 center{0};
    float radius = 0;
    Vec2 size{0};  // areas: width and height
    bool pressed = false;
    std::string label;
    std::string icon;  // texture asset path drawn on a button
};

class TouchControl : public Component {
public:
    // Higher goes first when areas overlap (buttons over the stick's area).
    virtual int priority() const = 0;
    // `aspect` is the window's width over its height.
    virtual bool hitTest(Vec2 position, float aspect) const = 0;
    virtual void touchBegan(Vec2 position, float aspect) = 0;
    virtual void touchMoved(Vec2 position, float aspect) = 0;
    virtual void touchEnded() = 0;
    // Feeds this tick's value into the touch device's controls.
    virtual void feed(InputDevice& device, float deltaTime) = 0;
    virtual void glyphs(std::vector<TouchGlyph>& out, float aspect) const = 0;
    bool tracking() const { return tracking_; }

protected:
    bool tracking_ = false;
};

// Distance between two window points measured in window heights.
float touchDistance(Vec2 a, Vec2 b, float aspect);
