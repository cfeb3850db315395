// Reading JSON text from files we do not control: nesting is bounded before anything
// walks the document, so a deeply nested file is refused instead of overflowing the
// stack of whatever reads it next.
#pragma once

#include "platform/assets/Json.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

// Deeper than any scene, template or preference file needs (the deepest shipped one
// has 17 levels); each object of a scene tree takes two (the object and its children).
constexpr int kMaxJsonDepth = 128;

// The line on which `text` first nests objects and arrays deeper than `limit`, or
// nothing. Brackets inside strings do not count; the text need not be valid JSON.
std::optional<size_t> jsonTooDeepAt(std::string_view text, int limit = kMaxJsonDepth);

// What is wrong with a JSON text: what() names the file ("file: bad JSON at line 3: ...",
// "file: nested deeper than 128 levels (line 7)"), reason() leaves the file out.
class JsonTextError : public std::runtime_error {
public:
    JsonTextError(const std::string& file, std::string reason) : std::runtime_error(file + ": " + reason), reason_(std::move(reason)) {}
    const std::string& reason() const { return reason_; }

private:
    std::string reason_;
};

// Parses `text` read from `file`; throws JsonTextError.
Json parseJsonText(std::string_view text, const std::string& file);
