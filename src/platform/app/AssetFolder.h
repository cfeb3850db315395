// Where the game reads its assets from: the folder given with --assets, else the
// folders an installed or built game keeps beside its executable, else the folder of
// the install prefix it was built for. Never the current folder, so the game behaves
// the same whichever folder it is started from.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct AssetFolderChoice {
    std::filesystem::path folder;  // empty when none was found
    std::string error;             // why, when none was found
};

// The folders to try, in order, for an executable in `executableFolder`: the installed
// tree's share folder next to bin/, a build tree's "assets" link, then the install prefix.
std::vector<std::filesystem::path> assetFolderCandidates(const std::filesystem::path& executableFolder);

// `requested` (from --assets) wins when set and is a folder; otherwise the first
// candidate that holds a game (its scenes/build.json).
AssetFolderChoice chooseAssetFolder(const std::string& requested, const std::vector<std::filesystem::path>& candidates);

// The folder of the running executable (symbolic links resolved); empty if unknown.
std::filesystem::path executableFolder();
