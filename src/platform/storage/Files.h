// File helpers for the data folder: existence, whole-file reads, and writes that
// replace a file atomically so a crash never leaves a half-written one behind.
#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A regular file (or a link to one) exists at the path.
bool fileExists(const std::string& path);

// The whole file. Throws FileError when it cannot be opened or read, or is larger than maxBytes.
std::vector<std::uint8_t> readFileBytes(const std::string& path, std::size_t maxBytes = 64u << 20);
std::string readFileText(const std::string& path, std::size_t maxBytes = 64u << 20);

// Writes `path` + ".tmp" in the same folder, flushes it to disk, then renames it over
// `path` and flushes the folder: readers see either the old file or the new one,
// whole. Throws FileError; the old file is untouched then.
void writeFileAtomic(const std::string& path, std::span<const std::uint8_t> bytes);
void writeFileAtomic(const std::string& path, std::string_view text);

// Moves a file that cannot be read out of the way, bytes untouched, as
// `path` + ".unreadable-YYYY-MM-DD" (today's local date; "-2", "-3"... are added when
// that name is taken, so nothing kept earlier is ever overwritten). Returns the new
// path; throws FileError when the file cannot be moved (it stays where it was).
std::string keepUnreadableAside(const std::string& path);
