/*
 * Places styled runs as glyphs inside a box. The first pass sets glyphs from the left edge of each
 * line, kerning and wrapping as it goes; the second measures each line's visible width; the last
 * shifts glyphs for alignment and gives them their baselines. Lines store only their first glyph's
 * index, so glyphs must stay in reading order.
 */
#include "platform/ui/TextLayout.h"

#include "platform/ui/Font.h"

#include <algorithm>

namespace {

// A line ends where the next one's first glyph begins. Descent is zero or negative, hence ascent -
// descent for the height.
struct Line {
    size_t first = 0;  // index into glyphs
    float width = 0;
    float ascent = 0, descent = 0, gap = 0;
};

}  // namespace

TextLayoutResult layoutText(const std::vector<TextRun>& runs, const Fonts& fonts, float width, float height, TextAlign align, bool wrap,
                            float lineSpacing) {
    TextLayoutResult out;
    if (!fonts.regular) return out;
    std::vector<Line> lines(1);
    float pen = 0;
    uint32_t previous = 0;
    // The glyph index where the current word starts, and the pen there.
    size_t wordStart = 0;
    float wordPen = 0;
    bool wrapping = wrap && width > 0;

    // Grows the line to the tallest style on it; the gap is what the font's line height adds
    // beyond ascent and descent.
    auto measureLine = [&](Line& l, const TextStyle& s) {
        Font& f = fonts.pick(s.bold);
        l.ascent = std::max(l.ascent, f.ascent(s.size));
        l.descent = std::min(l.descent, f.descent(s.size));
        l.gap = std::max(l.gap, f.lineHeight(s.size) - (f.ascent(s.size) - f.descent(s.size)));
    };
    auto newLine = [&](size_t first, const TextStyle& s) {
        lines.back().width = pen;
        lines.push_back(Line{first});
        measureLine(lines.back(), s);
        pen = 0;
        previous = 0;
    };

    for (const TextRun& run : runs) {
        // Measured even for a break, so a blank line keeps its height.
        measureLine(lines.back(), run.style);
        if (run.lineBreak) {
            newLine(out.glyphs.size(), run.style);
            wordStart = out.glyphs.size();
            wordPen = 0;
            continue;
        }
        Font& f = fonts.pick(run.style.bold);
        for (size_t i = 0; i < run.text.size();) {
            uint32_t cp = decodeUtf8(run.text, i);
            if (previous) pen += f.kerning(previous, cp, run.style.size);
            float adv = f.advance(cp, run.style.size);
            // Spaces never cause a wrap; they may hang past the edge, and the next word starts
            // after them.
            if (cp == ' ') {
                out.glyphs.push_back({cp, pen, 0, run.style});
                pen += adv;
                wordStart = out.glyphs.size();
                wordPen = pen;
                previous = cp;
                continue;
            }
            // With pen at 0 the glyph is placed even if it is wider than the box, which avoids an
            // empty line.
            if (wrapping && pen + adv > width && pen > 0) {
                // True when something precedes the word on this line. With width 100 and glyphs 10
                // wide, "aaaa bbbbbb" overflows at the sixth b: wordPen is 50, so five b's move
                // from 50-90 to 0-40 and the sixth lands at 50.
                if (wordStart > lines.back().first) {
                    // Carry the word that does not fit onto the next line.
                    float shift = wordPen;
                    pen -= shift;
                    lines.back().width = wordPen;
                    lines.push_back(Line{wordStart});
                    for (size_t g = wordStart; g < out.glyphs.size(); ++g) {
                        out.glyphs[g].x -= shift;
                        measureLine(lines.back(), out.glyphs[g].style);
                    }
                    measureLine(lines.back(), run.style);
                    previous = 0;
                } else {
                    newLine(out.glyphs.size(), run.style);  // one long word: break inside it
                }
                wordStart = lines.back().first;
                wordPen = 0;
            }
            out.glyphs.push_back({cp, pen, 0, run.style});
            pen += adv;
            previous = cp;
        }
    }
    lines.back().width = pen;

    // Trailing spaces do not count for alignment.
    for (size_t l = 0; l < lines.size(); ++l) {
        size_t end = l + 1 < lines.size() ? lines[l + 1].first : out.glyphs.size();
        float w = 0;
        for (size_t g = lines[l].first; g < end; ++g)
            if (out.glyphs[g].codepoint != ' ') {
                Font& f = fonts.pick(out.glyphs[g].style.bold);
                w = std::max(w, out.glyphs[g].x + f.advance(out.glyphs[g].codepoint, out.glyphs[g].style.size));
            }
        // Replaces the pen position noted earlier; a line of spaces alone gets width 0.
        lines[l].width = w;
    }

    float total = 0;
    for (auto& l : lines) total += (l.ascent - l.descent + l.gap) * lineSpacing;
    // The alignment's value is row * 3 + column: 5 gives row 1, column 2, so middle and right.
    int column = static_cast<int>(align) % 3, row = static_cast<int>(align) / 3;
    // Text taller than the box makes y negative here, so centred text spills equally above and
    // below.
    float y = row == 0 ? 0 : row == 1 ? (height - total) / 2 : height - total;
    for (size_t l = 0; l < lines.size(); ++l) {
        size_t end = l + 1 < lines.size() ? lines[l + 1].first : out.glyphs.size();
        float x = column == 0 ? 0 : column == 1 ? (width - lines[l].width) / 2 : width - lines[l].width;
        float baseline = y + lines[l].ascent;
        for (size_t g = lines[l].first; g < end; ++g) {
            out.glyphs[g].x += x;
            out.glyphs[g].baseline = baseline;
        }
        y += (lines[l].ascent - lines[l].descent + lines[l].gap) * lineSpacing;
        out.width = std::max(out.width, lines[l].width);
    }
    out.lines = lines.size();
    out.height = total;
    return out;
}
