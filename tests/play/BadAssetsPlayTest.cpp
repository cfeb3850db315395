// One bad asset never takes the game down: an unreadable sound is silence, an
// unreadable picture a plain texture, and every reader checks a file's size before it
// reads a byte of it.
#include "support/ScenePlay.h"
#include "support/TempFolder.h"

#include "platform/app/InputScript.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/FileSceneBuilder.h"
#include "platform/assets/LoadContext.h"
#include "platform/audio/AudioClip.h"
#include "platform/render/Texture.h"
#include "platform/ui/Font.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>

namespace {

namespace fs = std::filesystem;

// The game's asset folder with some files replaced: every other entry is a link to the
// real one.
struct AssetsWith {
    TempFolder dir;
    explicit AssetsWith(const std::map<std::string, std::string>& replaced) {
        const fs::path real(BR_ASSET_DIR);
        std::set<std::string> folders;
        for (auto& [file, _] : replaced) folders.insert(fs::path(file).parent_path().string());
        for (auto& e : fs::directory_iterator(real)) {
            const std::string name = e.path().filename().string();
            if (!folders.count(name)) {
                fs::create_symlink(e.path(), dir.path / name);
                continue;
            }
            fs::create_directory(dir.path / name);
            for (auto& f : fs::directory_iterator(e.path())) fs::create_symlink(f.path(), dir.path / name / f.path().filename());
        }
        for (auto& [file, bytes] : replaced) {
            fs::remove(dir.path / file);
            std::ofstream(dir.path / file, std::ios::binary) << bytes;
        }
    }
};

long maxResidentKiB() {
    rusage use{};
    ::getrusage(RUSAGE_SELF, &use);
    return use.ru_maxrss;
}

}  // namespace

// Every scene takes the music from one template: a damaged music file used to refuse
// the hub and all the levels.
TEST(BadAssets, ADamagedMusicFileIsSilenceAndTheScenesStillLoad) {
    std::string cut(1000, '\0');  // the file's first kilobyte: its data chunk claims far more
    std::ifstream(std::string(BR_ASSET_DIR) + "/audio/music_level.wav", std::ios::binary).read(cut.data(), 1000);
    AssetsWith assets(std::map<std::string, std::string>{{"audio/music_level.wav", cut}});
    for (const char* scene : {"Level1", "Hub"}) {
        SCOPED_TRACE(scene);
        ScenePlay play(scene, assets.dir.path.string());
        ASSERT_TRUE(play.loaded());
        play.seconds(0.5f);
        EXPECT_TRUE(play.logged("audio/music_level.wav")) << "the error names the file";
        EXPECT_TRUE(play.logged("it plays as silence"));
    }
}

TEST(BadAssets, AnUnreadablePictureIsAPlainTexture) {
    AssetsWith assets(std::map<std::string, std::string>{{"textures/broken.png", "\x89PNG\r\n\x1a\n not a picture"}});
    ScenePlay play("", assets.dir.path.string());
    auto texture = play.engine().services().get<AssetDatabase>().load<Texture>("textures/broken.png");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width(), 1);
    EXPECT_EQ(texture->height(), 1);
    EXPECT_TRUE(play.logged("a plain texture is used instead"));
}

// A 3 GiB file (sparse: it takes no disk) and /dev/zero are refused before they are
// read, by every reader of assets and of files named on the command line.
TEST(BadAssets, EveryReaderChecksTheSizeBeforeReading) {
    TempFolder dir;
    const std::string huge = dir.file("huge.wav");
    { std::ofstream(huge, std::ios::binary) << "RIFF"; }
    fs::resize_file(huge, 3ull << 30);
    AssetDatabase assets(dir.path);
    struct Reader {
        const char* what;
        std::function<void(const std::string& file)> read;
    };
    const Reader readers[] = {
        {"sound", [&](const std::string& f) { loadAudioClip(assets, fs::relative(f, dir.path).string()); }},
        {"texture", [](const std::string& f) { Texture::fromFile(f); }},
        {"font", [](const std::string& f) { Font::load(f); }},
        {"input script", [](const std::string& f) { loadInputScript(f); }},
        {"asset text", [&](const std::string& f) { assets.readText(fs::relative(f, dir.path).string()); }},
    };
    const long before = maxResidentKiB();
    for (const Reader& r : readers) {
        SCOPED_TRACE(r.what);
        try {
            r.read(huge);
            ADD_FAILURE() << "a 3 GiB file was read";
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find("such a file may hold"), std::string::npos) << e.what();
        }
        if (std::string(r.what) == "sound" || std::string(r.what) == "asset text") continue;  // inside the asset folder only
        try {
            r.read("/dev/zero");
            ADD_FAILURE() << "/dev/zero was read";
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find("not a regular file"), std::string::npos) << e.what();
        }
    }
    EXPECT_LT(maxResidentKiB() - before, 256 * 1024) << "nothing was read into memory";

    ScenePlay play("");
    const auto faults = checkSceneFile(play.engine(), "/dev/zero");
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].text().find("not a regular file"), std::string::npos) << faults[0].text();
}
