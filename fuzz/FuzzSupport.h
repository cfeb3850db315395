// What the fuzz targets share: a scratch folder of the process for readers that
// take a file, and a logger that neither echoes nor keeps what the readers
// report.
#pragma once

#include "platform/core/Log.h"

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fuzz {

// A folder of this process under the system's temporary folder, made once.
inline const std::filesystem::path& scratchFolder() {
    static const std::filesystem::path folder = [] {
        auto p = std::filesystem::temp_directory_path() / ("br-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(p);
        return p;
    }();
    return folder;
}

// Writes the input to `name` in the scratch folder and returns the file's path.
inline std::string writeScratchFile(const std::string& name, const std::uint8_t* data, std::size_t size) {
    std::string path = (scratchFolder() / name).string();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!out) std::abort();  // the scratch folder is ours: failing here is no finding
    return path;
}

// The readers' warnings and errors are expected for damaged input: keep them
// quiet and do not let the capture grow over millions of runs.
inline void quietLog(Logger& log) {
    log.setEchoToStderr(false);
    log.clearCapture();
}

}  // namespace fuzz
