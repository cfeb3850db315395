// Writes RGBA pixels (rows from the top) to a PNG file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

bool writePng(const std::string& file, int width, int height, const std::vector<uint8_t>& rgba, std::string& error);
