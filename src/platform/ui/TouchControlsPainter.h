// Draws the on-screen touch controls (stick, look area, buttons) over the interface.
#pragma once

#include "platform/core/Math.h"

#include <vector>

class UiPainter;
struct TouchGlyph;

void paintTouchControls(UiPainter& painter, const std::vector<TouchGlyph>& glyphs, Vec2 screen);
