// Where the game finds its assets: --assets, beside its executable, the install
// prefix; never the folder it is started from.
#include "platform/app/AssetFolder.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

namespace fs = std::filesystem;

// Makes the least that marks a folder as a game: scenes/build.json with one scene. The stream is a
// temporary, so the file is written and closed when the statement ends.
void makeGame(const fs::path& folder) {
    fs::create_directories(folder / "scenes");
    std::ofstream(folder / "scenes" / "build.json") << R"({"scenes": ["Boot"]})";
}

// The working folder for the length of a test.
struct InFolder {
    // Initialised before the constructor's body changes the folder, so it holds the one to go back
    // to.
    fs::path before = fs::current_path();
    explicit InFolder(const fs::path& p) { fs::current_path(p); }
    // Runs on an early return from an ASSERT too. In the test below it is declared after the
    // TempFolder and so destroyed first, which means the process has left that folder before the
    // TempFolder goes.
    ~InFolder() { fs::current_path(before); }
};

TEST(AssetFolder, AnInstalledGameReadsTheShareFolderBesideItsBinFolder) {
    TempFolder t;
    makeGame(t.path / "prefix/share/button-rush");
    fs::create_directories(t.path / "prefix/bin");
    auto candidates = assetFolderCandidates(t.path / "prefix/bin");
    // Stops the test before front() is called on an empty list. Paths compare by their text, so
    // the candidate has to come without a "bin/.." in it.
    ASSERT_GE(candidates.size(), 2u);
    EXPECT_EQ(candidates.front(), t.path / "prefix/share/button-rush");
    EXPECT_EQ(chooseAssetFolder("", candidates).folder, t.path / "prefix/share/button-rush");
}

TEST(AssetFolder, ABuildTreeReadsItsAssetsLink) {
    TempFolder t;
    makeGame(t.path / "source/assets");
    fs::create_directories(t.path / "build/release");
    fs::create_directory_symlink(t.path / "source/assets", t.path / "build/release/assets");
    // The expected path is the link itself, not the source folder behind it, so the choice must
    // not resolve links.
    EXPECT_EQ(chooseAssetFolder("", assetFolderCandidates(t.path / "build/release")).folder, t.path / "build/release/assets");
}

TEST(AssetFolder, TheCurrentFolderIsNeverUsed) {
    TempFolder t;
    fs::create_directories(t.path / "bin");
    // A folder that looks like a game, and its "assets" and "share" folders, all current.
    makeGame(t.path / "here");
    makeGame(t.path / "here/assets");
    makeGame(t.path / "here/share/button-rush");
    InFolder in(t.path / "here");
    // Neither candidate exists, and both lie outside the current folder, so a result could only
    // come from looking there. The error has to list them in this order.
    std::vector<fs::path> candidates = {t.path / "bin/../share/button-rush", t.path / "bin/assets"};
    AssetFolderChoice c = chooseAssetFolder("", candidates);
    EXPECT_TRUE(c.folder.empty()) << c.folder;
    EXPECT_NE(c.error.find("were not found (looked in '" + candidates[0].string() + "', '" + candidates[1].string() + "')"),
              std::string::npos)
        << c.error;
    EXPECT_NE(c.error.find("--assets"), std::string::npos);
}

TEST(AssetFolder, AssetsGivenOnTheCommandLineWin) {
    TempFolder t;
    makeGame(t.path / "prefix/share/button-rush");
    // This folder is empty: one given by the user is accepted for being a folder, and beats a
    // candidate that does hold a game. A missing one is an error and doesn't fall back to the
    // candidates.
    fs::create_directories(t.path / "mine");
    auto candidates = assetFolderCandidates(t.path / "prefix/bin");
    EXPECT_EQ(chooseAssetFolder((t.path / "mine").string(), candidates).folder, t.path / "mine");

    AssetFolderChoice missing = chooseAssetFolder((t.path / "nowhere").string(), candidates);
    EXPECT_TRUE(missing.folder.empty());
    EXPECT_EQ(missing.error, "The asset folder '" + (t.path / "nowhere").string() + "' given with --assets is not a folder");
}

TEST(AssetFolder, TheRunningTestHasAFolder) { EXPECT_TRUE(fs::is_directory(executableFolder())); }

}  // namespace
