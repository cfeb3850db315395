// A coloured or textured rectangle; with a border it is drawn as a nine-slice. A
// shadow colour with some alpha draws a soft shadow below-right of it first (gone
// while the control it belongs to is pressed or disabled).
#pragma once

#include "platform/ui/Graphic.h"

#include <string>

template <class T>
class TypeBuilder;

class Image : public Graphic {
public:
    // The soft rounded shadow every panel and button shares (tools/gen-ui-textures).
    static constexpr const char* kShadowSprite = "textures/ui/shadow.png";
    static constexpr float kShadowBorder = 28;  // texels of the shadow texture's nine-slice border
    static constexpr float kShadowSpread = 12;  // canvas units the shadow reaches past the rectangle

    std::string sprite;  // texture asset path; empty: a plain colour
    Vec4 border{0};      // nine-slice border in texels: left, bottom, right, top
    float pixelsPerUnitMultiplier = 1;
    Color shadowColor{0, 0, 0, 0};  // no alpha: no shadow
    Vec2 shadowOffset{5, 7};        // canvas units, right and down

    void paint(const UiPaint& p) override;
    static void Describe(TypeBuilder<Image>& t);
};
