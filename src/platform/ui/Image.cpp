/*
 * Paints a rectangle in its tinted colour, plain or from a sprite, over an optional soft shadow
 * that must be drawn first to lie underneath.
 */
#include "platform/ui/Image.h"

#include "platform/assets/TypeBuilder.h"
#include "platform/ui/UiPainter.h"

#include <algorithm>

void Image::paint(const UiPaint& p) {
    Color c = drawColor();
    if (c.a <= 0 || p.screen.empty()) return;
    if (shadowColor.a > 0 && lift > 0) {
        Vec2 k = p.pixelsPerUnit;
        float spread = kShadowSpread * k.x;
        // At one pixel per unit and full lift, a 100 x 40 image at (0, 0) with offset (5, 7) gets
        // a 124 x 64 shadow at (-7, -5).
        UiRect s{p.screen.x - spread + shadowOffset.x * k.x * lift, p.screen.y - spread + shadowOffset.y * k.y * lift,
                 p.screen.w + 2 * spread, p.screen.h + 2 * spread};
        Color sc = shade(shadowColor);
        // The shadow is at full strength from an image alpha of 0.8 up and fades with it below
        // that.
        sc.a *= lift * std::min(1.0f, color.a * 1.25f);
        p.painter.drawImage(s, kShadowSprite, sc, Vec4(kShadowBorder), k.x);
    }
    if (sprite.empty()) p.painter.drawRect(p.screen, c);
    else p.painter.drawImage(p.screen, sprite, c, border, p.pixelsPerUnit.x / std::max(0.001f, pixelsPerUnitMultiplier));
}

void Image::Describe(TypeBuilder<Image>& t) {
    t.field("color", &Image::color)
        .field("raycastTarget", &Image::raycastTarget)
        .field("sprite", &Image::sprite)
        .field("border", &Image::border)
        .field("pixelsPerUnitMultiplier", &Image::pixelsPerUnitMultiplier)
        .field("shadowColor", &Image::shadowColor)
        .field("shadowOffset", &Image::shadowOffset);
}
