// A whole file to read in place: mapped read-only where the system can, so only the pages
// that are read take memory (a font's glyph outlines stay on disk until a glyph is baked),
// else read into memory. Opened with the checks of readWholeFile (WholeFile.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

class MappedFile {
public:
    // Throws WholeFileError naming the file: missing, not a regular file, larger than
    // `maxBytes`, or a read that fails.
    MappedFile(const std::filesystem::path& path, std::size_t maxBytes);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    const std::uint8_t* data() const { return map_ ? static_cast<const std::uint8_t*>(map_) : copy_.data(); }
    std::size_t size() const { return map_ ? mapped_ : copy_.size(); }
    bool empty() const { return size() == 0; }

private:
    void* map_ = nullptr;
    std::size_t mapped_ = 0;
    std::vector<std::uint8_t> copy_;
};
