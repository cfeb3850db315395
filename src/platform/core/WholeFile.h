// Whole-file reads for the readers of assets and of files named on the command line:
// the size is checked before a byte is read, so that a huge file (or a device such as
// /dev/zero) is refused at once instead of being read into memory first.
#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

class WholeFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The bytes of the regular file at `path`, at most `maxBytes` of them. Throws
// WholeFileError naming the file: missing, not a regular file, larger than `maxBytes`,
// or a read that fails.
std::vector<std::uint8_t> readWholeFile(const std::filesystem::path& path, std::size_t maxBytes);
std::string readWholeText(const std::filesystem::path& path, std::size_t maxBytes);
