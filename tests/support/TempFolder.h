// A fresh folder under the system's temporary folder, removed with its contents.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

struct TempFolder {
    std::filesystem::path path;
    explicit TempFolder(std::filesystem::path base = std::filesystem::temp_directory_path()) {
        std::string pattern = (base / "br-test-XXXXXX").string();
        path = ::mkdtemp(pattern.data());
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::string file(const std::string& name) const { return (path / name).string(); }
};
