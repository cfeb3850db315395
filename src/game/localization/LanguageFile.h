// Reading one language file: an XML document whose root holds one element per key,
// each with the attribute "key" and the text as its content ("//" is a line break).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct LanguageFile {
    // Key and text, in document order.
    std::vector<std::pair<std::string, std::string>> entries;
    // Why the file cannot be used; empty when it loaded. A faulty file gives no entries.
    std::string error;

    bool ok() const { return error.empty(); }
};

// Parses a whole language file. Faults (not XML, no root, something other than an
// element or whitespace directly under the root, a repeated key) reject the file.
LanguageFile parseLanguageFile(std::string_view xml);

// Every "//" becomes a line break, left to right without overlap: "///" is a line
// break and "/", "////" two line breaks.
std::string replaceLineBreaks(std::string_view text);

// The text of a packaged language resource such as "Languages/english"; empty when
// there is no such file or it cannot be read.
std::optional<std::string> readLanguageResource(std::string_view resource);
