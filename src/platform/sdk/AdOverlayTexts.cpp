/*
 * Picks the wording for a key and puts a value into it.
 */
#include "platform/sdk/AdOverlayTexts.h"

std::string AdOverlayTexts::text(std::string_view key, std::string_view english) const {
    if (source) {
        std::string t = source(key);
        if (!t.empty() && t != key) return t;
    }
    return std::string(english);
}

std::string AdOverlayTexts::fill(std::string pattern, std::string_view value) {
    constexpr std::string_view kSlot = "{0}";
    // Replaces the first slot only; a pattern without one comes back unchanged.
    if (size_t at = pattern.find(kSlot); at != std::string::npos) pattern.replace(at, kSlot.size(), value);
    return pattern;
}
