#include "platform/ui/TouchControlsPainter.h"

#include "platform/input/TouchControl.h"
#include "platform/ui/UiPainter.h"

void paintTouchControls(UiPainter& painter, const std::vector<TouchGlyph>& glyphs, Vec2 screen) {
    for (const TouchGlyph& g : glyphs) {
        Vec2 c = g.center * screen;
        // Radii are fractions of the screen's height, so circles stay round.
        float r = g.radius * screen.y;
        UiRect box{c.x - r, c.y - r, 2 * r, 2 * r};
        float alpha = g.pressed ? 0.55f : 0.3f;
        switch (g.kind) {
            case TouchGlyph::Kind::StickBase:
                painter.drawImage(box, "textures/ui/ring.png", {1, 1, 1, alpha}, Vec4(0), 1);
                break;
            case TouchGlyph::Kind::StickKnob:
                painter.drawImage(box, "textures/ui/disc.png", {1, 1, 1, alpha + 0.15f}, Vec4(0), 1);
                break;
            case TouchGlyph::Kind::Button:
                painter.drawImage(box, "textures/ui/disc.png", {1, 1, 1, alpha}, Vec4(0), 1);
                painter.drawImage(box, "textures/ui/ring.png", {1, 1, 1, 0.6f}, Vec4(0), 1);
                break;
            case TouchGlyph::Kind::Area:
                // The look area is invisible: the whole right side of the screen.
                break;
        }
    }
}
