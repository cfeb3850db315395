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
    UiRect screen;      // the rectangle in pixels
    Vec2 pixelsPerUnit;  // canvas units to pixels here (canvas scale times local scales)
};

class Graphic : public Component {
public:
    Color color = Color::white();
    bool raycastTarget = true;

    // Colour with the tint of a button or slider that drives it.
    Color drawColor() const { return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a}; }
    virtual void paint(const UiPaint&) {}

    Color tint = Color::white();
};
