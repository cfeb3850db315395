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
            case TouchGlyph::Kind::StickBase: painter.drawImage(box, "textures/ui/ring.png", {1, 1, 1, alpha}, Vec4(0), 1); break;
            case TouchGlyph::Kind::StickKnob: painter.drawImage(box, "textures/ui/disc.png", {1, 1, 1, alpha + 0.15f}, Vec4(0), 1); break;
            case TouchGlyph::Kind::Button: {
                // A dark disc under a white ring, the icon in the middle: it reads on sky and grass alike.
                painter.drawImage(box, "textures/ui/disc.png", {0.1f, 0.08f, 0.16f, alpha + 0.1f}, Vec4(0), 1);
                painter.drawImage(box, "textures/ui/ring.png", {1, 1, 1, g.pressed ? 0.95f : 0.7f}, Vec4(0), 1);
                if (!g.icon.empty()) {
                    float s = r * (g.pressed ? 1.0f : 1.1f);
                    painter.drawImage({c.x - s / 2 * 1.0f, c.y - s / 2, s, s}, g.icon, {1, 1, 1, 0.95f}, Vec4(0), 1);
                }
                break;
            }
            case TouchGlyph::Kind::Area:
                // The look area is invisible: the whole right side of the screen.
                break;
        }
    }
}
