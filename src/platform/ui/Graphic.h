// Something the interface draws in its rectangle: images, text. A graphic with
// raycastTarget set also catches the pointer (and blocks what lies below it).
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/UiRect.h"

class UiPainter;
class UiResources;

struct UiPaint {
    UiPainter& painter;
    UiResources& resources;
    UiRect screen;       // the rectangle in pixels
    Vec2 pixelsPerUnit;  // canvas units to pixels here (canvas scale times local scales)
};

class Graphic : public Component {
public:
    Color color = Color::white();
    bool raycastTarget = true;

    // Colour with the tint of a button or slider that drives it and of the control
    // it lies in (a disabled button greys its label and icon too).
    Color drawColor() const { return shade(color); }
    Color shade(const Color& c) const {
        return {c.r * tint.r * groupTint.r, c.g * tint.g * groupTint.g, c.b * tint.b * groupTint.b, c.a * tint.a * groupTint.a};
    }
    virtual void paint(const UiPaint&) {}

    Color tint = Color::white();       // set by the selectable whose target this is
    Color groupTint = Color::white();  // set by the interface for graphics inside a disabled control
    float lift = 1;                    // 0: the control is pressed or disabled, its shadow goes
};
