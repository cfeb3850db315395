// Names for the cases of parameterised tests, so a test's name comes from what it tries
// ("es_MX", "kind_must_be_one_of") and stays the same from one listing to the next.
#pragma once

#include <cctype>
#include <string>
#include <string_view>

// The words of `text` (its runs of letters and digits) joined by '_'; "empty" when it has none.
inline std::string paramName(std::string_view text) {
    std::string name;
    bool gap = false;
    for (char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c))) {
            if (gap && !name.empty()) name += '_';
            name += c;
            gap = false;
        } else {
            gap = true;
        }
    }
    return name.empty() ? "empty" : name;
}
