/*
 * Checks that the pixel buffer matches its dimensions, creates the parent folders and encodes the
 * PNG.
 */
#include "platform/render/detail/ScreenshotWriter.h"

#include <stb_image_write.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

bool writePng(const std::string& file, int width, int height, const std::vector<uint8_t>& rgba, std::string& error) {
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        error = "no picture to write";
        return false;
    }
    std::error_code ec;
    auto parent = std::filesystem::path(file).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    // Cleared first so that an errno left by an earlier call is not reported as this write's
    // failure; zero afterwards selects the generic message.
    errno = 0;
    if (!stbi_write_png(file.c_str(), width, height, 4, rgba.data(), width * 4)) {
        error = errno ? std::strerror(errno) : "the file could not be written";
        return false;
    }
    return true;
}
