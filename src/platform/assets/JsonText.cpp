/*
 * Refuses text that nests too deep before the parser walks it, then parses it. The parser's
 * exceptions leave as JsonTextError, so a caller catches one type for either refusal.
 */
#include "platform/assets/JsonText.h"

#include <algorithm>

std::optional<size_t> jsonTooDeepAt(std::string_view text, int limit) {
    int depth = 0;
    size_t line = 1;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\n') ++line;
        if (inString) {
            // Skips the escaped character, so \" does not end the string.
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return line;
        } else if (c == ']' || c == '}') {
            // Stray closers stop at zero; otherwise "]]]" would let three extra levels through.
            depth = std::max(depth - 1, 0);
        }
    }
    return std::nullopt;
}

Json parseJsonText(std::string_view text, const std::string& file) {
    if (auto line = jsonTooDeepAt(text))
        throw JsonTextError(file, "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels (line " + std::to_string(*line) + ")");
    try {
        return Json::parse(text);
    } catch (const Json::parse_error& e) {
        // nlohmann reports a byte offset; give a line too.
        size_t end = std::min<size_t>(e.byte, text.size());
        size_t line = 1 + static_cast<size_t>(std::count(text.begin(), text.begin() + end, '\n'));
        throw JsonTextError(file, "bad JSON at line " + std::to_string(line) + ": " + e.what());
    } catch (const Json::exception& e) {
        throw JsonTextError(file, std::string("bad JSON: ") + e.what());  // a number too large for a double
    }
}
