/*
 * Paints a flat rectangle when no sprite is set and a bordered image otherwise, skipping invisible
 * or empty ones.
 */
#include "platform/ui/Image.h"

#include "platform/assets/TypeBuilder.h"
#include "platform/ui/UiPainter.h"

void Image::paint(const UiPaint& p) {
    Color c = drawColor();
    if (c.a <= 0 || p.screen.empty()) return;
    // The lower limit avoids dividing by zero; 1.5 pixels per unit with a multiplier of 3 passes
    // 0.5.
    if (sprite.empty()) p.painter.drawRect(p.screen, c);
    else p.painter.drawImage(p.screen, sprite, c, border, p.pixelsPerUnit.x / std::max(0.001f, pixelsPerUnitMultiplier));
}

void Image::Describe(TypeBuilder<Image>& t) {
    t.field("color", &Image::color)
        .field("raycastTarget", &Image::raycastTarget)
        .field("sprite", &Image::sprite)
        .field("border", &Image::border)
        .field("pixelsPerUnitMultiplier", &Image::pixelsPerUnitMultiplier);
}
