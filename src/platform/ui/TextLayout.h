// Lays styled text runs out in a rectangle: words wrap at the width, lines break at
// breaks, lines align left, centre or right and the block top, middle or bottom.
#pragma once

#include "platform/assets/EnumNames.h"
#include "platform/ui/RichText.h"
#include "platform/ui/UiRect.h"

#include <cstdint>
#include <vector>

class Font;

enum class TextAlign { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

template <>
struct EnumNames<TextAlign> {
    static constexpr std::pair<TextAlign, const char*> values[] = {
        {TextAlign::UpperLeft, "UpperLeft"},   {TextAlign::UpperCenter, "UpperCenter"},   {TextAlign::UpperRight, "UpperRight"},
        {TextAlign::MiddleLeft, "MiddleLeft"}, {TextAlign::MiddleCenter, "MiddleCenter"}, {TextAlign::MiddleRight, "MiddleRight"},
        {TextAlign::LowerLeft, "LowerLeft"},   {TextAlign::LowerCenter, "LowerCenter"},   {TextAlign::LowerRight, "LowerRight"},
    };
};

// One glyph placed in the rectangle's space (x right, y down from its top left).
struct PlacedGlyph {
    uint32_t codepoint = 0;
    float x = 0, baseline = 0;  // pen position
    TextStyle style;
};

struct TextLayoutResult {
    std::vector<PlacedGlyph> glyphs;
    size_t lines = 0;
    float width = 0;   // widest line
    float height = 0;  // all lines
};

struct Fonts {
    Font* regular = nullptr;
    Font* bold = nullptr;  // falls back to regular
    Font& pick(bool b) const { return (b && bold) ? *bold : *regular; }
};

// `width` <= 0 or `wrap` false: no wrapping. Sizes are in the rectangle's units.
TextLayoutResult layoutText(const std::vector<TextRun>& runs, const Fonts& fonts, float width, float height, TextAlign align, bool wrap,
                            float lineSpacing = 1);
