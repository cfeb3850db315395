/*
 * Splits marked-up text into a flat list of styled runs and line breaks. One pass gathers literal
 * characters in a buffer; a recognised style tag flushes that buffer under the style in force
 * before it, then switches the style. Colour and size tags save the value they replace on stacks
 * of their own, while closing bold or italic goes straight back to the base style, however deeply
 * nested. Tags that cannot be understood stay in the text.
 */
#include "platform/ui/RichText.h"
#include "platform/core/StdCompat.h"

#include <charconv>
#include <map>
#include <optional>

namespace {

// Names match case-sensitively; anything else needs # and six or eight hex digits. "#FF8000" gives
// 1, 128/255 (about 0.502), 0 and alpha 1.
std::optional<Color> parseColor(std::string_view v) {
    // The size check spares a lone quote, which is both front and back.
    if (!v.empty() && v.front() == '"' && v.back() == '"' && v.size() >= 2) v = v.substr(1, v.size() - 2);
    static const std::map<std::string_view, Color> named = {
        {"white", Color(1, 1, 1)},     {"black", Color(0, 0, 0)},         {"red", Color(1, 0, 0)},
        {"green", Color(0, 1, 0)},     {"blue", Color(0, 0, 1)},          {"yellow", Color(1, 0.92f, 0.016f)},
        {"orange", Color(1, 0.5f, 0)}, {"grey", Color(0.5f, 0.5f, 0.5f)}, {"gray", Color(0.5f, 0.5f, 0.5f)}};
    if (auto it = named.find(v); it != named.end()) return it->second;
    if (v.size() != 7 && v.size() != 9) return std::nullopt;
    if (v[0] != '#') return std::nullopt;
    float c[4] = {0, 0, 0, 1};
    for (size_t i = 0; i * 2 + 1 < v.size(); ++i) {
        unsigned value = 0;
        auto [p, ec] = std::from_chars(v.data() + 1 + i * 2, v.data() + 3 + i * 2, value, 16);
        // Parsing stops at the first non-hex character, so a pair like "1G" is caught by its end
        // pointer.
        if (ec != std::errc() || p != v.data() + 3 + i * 2) return std::nullopt;
        c[i] = value / 255.0f;
    }
    return Color(c[0], c[1], c[2], c[3]);
}

}  // namespace

std::vector<TextRun> parseRichText(std::string_view text, const TextStyle& base, bool markup) {
    std::vector<TextRun> runs;
    std::vector<TextStyle> stack{base};
    std::vector<Color> colors;
    std::vector<float> sizes;
    std::string pending;
    auto flush = [&] {
        if (pending.empty()) return;
        // Equal neighbours merge: "a<b></b>b" gives one run "ab", since nothing was written while
        // bold was on.
        if (!runs.empty() && !runs.back().lineBreak && runs.back().style == stack.back()) runs.back().text += pending;
        else runs.push_back({pending, stack.back(), false});
        pending.clear();
    };
    auto lineBreak = [&] {
        flush();
        // The break carries the current style, from which the layout takes the height of an empty
        // line.
        runs.push_back({"", stack.back(), true});
    };

    for (size_t i = 0; i < text.size(); ++i) {
        char ch = text[i];
        if (ch == '\n') {
            lineBreak();
            continue;
        }
        if (ch == '\r') continue;
        if (!markup || ch != '<') {
            pending += ch;
            continue;
        }
        size_t close = text.find('>', i);
        if (close == std::string_view::npos) {
            pending += ch;
            continue;
        }
        std::string_view tag = text.substr(i + 1, close - i - 1);
        std::string_view name = tag.substr(0, tag.find('='));
        std::string_view value = tag.find('=') == std::string_view::npos ? "" : tag.substr(tag.find('=') + 1);
        // Each tag changes one attribute of a copy, so overlapping tags such as
        // <color=red><b></color> leave bold on.
        TextStyle s = stack.back();
        bool known = true;
        if (tag == "b") s.bold = true, stack.push_back(s);
        else if (tag == "i") s.italic = true, stack.push_back(s);
        else if (tag == "/b") s.bold = base.bold, stack.push_back(s);
        else if (tag == "/i") s.italic = base.italic, stack.push_back(s);
        else if (tag == "br" || tag == "br/") lineBreak();
        else if (name == "color" && parseColor(value)) colors.push_back(s.color), s.color = *parseColor(value), stack.push_back(s);
        else if (tag == "/color" && !colors.empty()) s.color = colors.back(), colors.pop_back(), stack.push_back(s);
        else if (name == "size") {
            float v = 0;
            if (compat::parseFloat(value, v) && v > 0) sizes.push_back(s.size), s.size = v, stack.push_back(s);
            else known = false;
        } else if (tag == "/size" && !sizes.empty()) s.size = sizes.back(), sizes.pop_back(), stack.push_back(s);
        else known = false;
        if (!known) {
            pending += text.substr(i, close - i + 1);
        } else if (tag != "br" && tag != "br/") {
            // The new style applies from here on; flush what came before it.
            TextStyle now = stack.back();
            // flush reads the top of the stack, so the new style steps aside and then overwrites
            // the old one.
            stack.pop_back();
            flush();
            stack.back() = now;
        }
        i = close;
    }
    flush();
    return runs;
}
