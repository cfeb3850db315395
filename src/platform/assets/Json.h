// JSON, as scene, template and asset files use it.
#pragma once

#include <nlohmann/json.hpp>

using Json = nlohmann::json;

// A JSON pointer-like path for messages: "/objects/3/components/0/isActive".
inline std::string jsonPathJoin(const std::string& base, const std::string& key) { return base + "/" + key; }
inline std::string jsonPathJoin(const std::string& base, size_t index) { return base + "/" + std::to_string(index); }
