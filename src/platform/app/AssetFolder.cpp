/*
 * Finds the folder to read assets from. The executable's folder yields an ordered list of
 * candidates, and the choice is the requested folder or else the first candidate holding a scene
 * list; failure comes back as text, with an empty folder.
 */
#include "platform/app/AssetFolder.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <system_error>

namespace {

bool holdsAGame(const std::filesystem::path& folder) {
    // With an error code passed in, a path that can't be examined counts as false instead of
    // throwing.
    std::error_code ec;
    return std::filesystem::is_regular_file(folder / "scenes" / "build.json", ec);
}

}  // namespace

std::vector<std::filesystem::path> assetFolderCandidates(const std::filesystem::path& executableFolder) {
    std::vector<std::filesystem::path> folders;
    if (!executableFolder.empty()) {
        folders.push_back((executableFolder / BR_DATA_FROM_BIN).lexically_normal());
        folders.push_back(executableFolder / "assets");
    }
    std::filesystem::path installed(BR_INSTALL_DATA_DIR);
    // The install folder can equal the first entry; leaving it out keeps the failure message from
    // naming it twice.
    if (std::find(folders.begin(), folders.end(), installed) == folders.end()) folders.push_back(installed);
    return folders;
}

AssetFolderChoice chooseAssetFolder(const std::string& requested, const std::vector<std::filesystem::path>& candidates) {
    std::error_code ec;
    if (!requested.empty()) {
        if (std::filesystem::is_directory(requested, ec)) return {std::filesystem::absolute(requested, ec), {}};
        return {{}, fmt::format("The asset folder '{}' given with --assets is not a folder", requested)};
    }
    std::string looked;
    for (const auto& folder : candidates) {
        if (holdsAGame(folder)) return {folder, {}};
        looked += fmt::format("{}'{}'", looked.empty() ? "" : ", ", folder.string());
    }
    return {{}, fmt::format("The game's assets were not found (looked in {}); give their folder with --assets", looked)};
}

std::filesystem::path executableFolder() {
    char* base = SDL_GetBasePath();
    if (!base) return {};
    // Copied first, because SDL's string has to be freed here.
    std::filesystem::path folder(base);
    SDL_free(base);
    return folder.lexically_normal();
}
