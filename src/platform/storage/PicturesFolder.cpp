/*
 * Looks for the folder in the environment first and then in the desktop's user-dirs.dirs file, and
 * accepts the result if it is an existing folder.
 */
#include "platform/storage/PicturesFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

// An unset variable reads as empty, the same as one set to nothing.
std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

// user-dirs.dirs holds lines like XDG_PICTURES_DIR="$HOME/Pictures".
std::string fromUserDirs(const std::string& home) {
    std::string config = env("XDG_CONFIG_HOME");
    if (config.empty() && !home.empty()) config = home + "/.config";
    if (config.empty()) return {};
    std::ifstream in(config + "/user-dirs.dirs");
    const std::string key = "XDG_PICTURES_DIR=";
    for (std::string line; std::getline(in, line);) {
        // The key must start the line, so a line commented out with # does not match.
        if (line.rfind(key, 0) != 0) continue;
        std::string value = line.substr(key.size());
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        // With a home of /home/me, "$HOME/Pictures" loses its first five characters and becomes
        // /home/me/Pictures.
        if (value.rfind("$HOME", 0) == 0) value = home + value.substr(5);
        return value;
    }
    return {};
}

}  // namespace

std::string userPicturesFolder() {
    std::string folder = env("XDG_PICTURES_DIR");
    if (folder.empty()) folder = fromUserDirs(env("HOME"));
    std::error_code ec;
    // The error_code overload reports a missing folder as false instead of throwing.
    if (folder.empty() || !std::filesystem::is_directory(folder, ec)) return {};
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}
