// Files whose damage is detected: beside `name` a small checksum record `name.sum`
// lists the size and CRC-32 of the contents a write made. The file itself keeps its
// format byte for byte, so other readers read it as before.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

enum class FileCheck {
    Verified,   // the contents match the checksum record
    Unchecked,  // no checksum record (a file from before them, or written by another program)
    Damaged,    // a checksum record that the contents do not match
};

struct CheckedBytes {
    std::vector<std::uint8_t> bytes;
    FileCheck check = FileCheck::Unchecked;
};

std::uint32_t crc32(std::span<const std::uint8_t> bytes);

// The checksum record beside `path`.
std::string checksumPathOf(const std::string& path);

// Reads `path` whole (readFileBytes) and checks it against its checksum record. A
// checksum record that is itself damaged counts as none. Throws FileError as readFileBytes.
CheckedBytes readFileChecked(const std::string& path, std::size_t maxBytes = 64u << 20);

// Replaces `path` (writeFileAtomic) and its checksum record so that a kill at any
// moment leaves a pair that reads as Verified (or Unchecked, for a file that had no
// record): first the record lists both the contents there now and the new ones, then
// the file is replaced, then the record lists the new contents only. Contents there
// now that are Damaged are not listed. Throws FileError.
void writeFileChecked(const std::string& path, std::span<const std::uint8_t> bytes);
