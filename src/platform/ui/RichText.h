// Markup of the rich text label: <b>, <i>, <color=#RRGGBB[AA]> or <color=red>,
// <size=N>, <br> and newlines. Unknown tags stay as written text.
#pragma once

#include "platform/core/Math.h"

#include <string>
#include <string_view>
#include <vector>

struct TextStyle {
    float size = 36;
    Color color = Color::white();
    bool bold = false;
    bool italic = false;
    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

struct TextRun {
    std::string text;
    TextStyle style;
    bool lineBreak = false;  // this run is a line break and has no text
    friend bool operator==(const TextRun&, const TextRun&) = default;
};

// Runs of equally styled text and line breaks; with `markup` false only newlines count.
std::vector<TextRun> parseRichText(std::string_view text, const TextStyle& base, bool markup = true);
