/*
 * Loads scenes with sound from an asset folder made for each test and checks that audio sources
 * come out with their clip, mixer and settings. SceneFolder writes the WAV, mixer and scene files,
 * and AudioSceneTest then installs the asset and audio modules on an engine that reads from it.
 * The audio component types are registered before a test loads its scene. One scene and one mixer
 * file are faulty on purpose, and their errors must name the file concerned.
 */
#include "AudioTestSupport.h"
#include "WavBytes.h"
#include "platform/assets/AssetModule.h"
#include "platform/assets/ComponentRegistry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

namespace {

namespace fs = std::filesystem;

// An asset folder of its own: one clip, the standard mixer and a scene using them.
struct SceneFolder {
    // Set as the object is created, before the constructor body below uses it.
    fs::path root = fs::temp_directory_path() / ("br-audio-" + std::to_string(std::random_device{}()));
    SceneFolder() {
        fs::create_directories(root / "audio");
        fs::create_directories(root / "scenes");
        // 24000 frames at 48000 a second make the half second that the first test expects.
        auto wav = wavBytes(1, 48000, 16, 24000);
        std::ofstream(root / "audio/beep.wav", std::ios::binary)
            .write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
        std::ofstream(root / "audio/Main.mixer.json") << R"({"groups": [{"name": "Master"}, {"name": "Music", "parent": "Master"},
            {"name": "Effects", "parent": "Master"}], "exposed": {"volMaster": "Master", "volMusic": "Music", "volEffects": "Effects"}})";
        // Music names a parent that the file doesn't define.
        std::ofstream(root / "audio/Bad.mixer.json") << R"({"groups": [{"name": "Music", "parent": "Master"}]})";
        std::ofstream(root / "scenes/Sound.scene.json") << R"({"objects": [
            {"name": "Main Camera", "components": [{"type": "AudioListener"}]},
            {"name": "MainTheme", "components": [{"type": "AudioSource", "clip": "audio/beep.wav", "loop": true,
              "mixer": "audio/Main.mixer.json", "outputGroup": "Music"}]},
            {"name": "Jump", "components": [{"type": "AudioSource", "clip": "audio/beep.wav", "playOnAwake": false,
              "spatialBlend": 1, "maxDistance": 20, "mixer": "audio/Main.mixer.json", "outputGroup": "Effects"}]}]})";
        std::ofstream(root / "scenes/Missing.scene.json") << R"({"objects": [
            {"name": "Broken", "components": [{"type": "AudioSource", "clip": "audio/none.ogg"}]}]})";
    }
    ~SceneFolder() {
        // Cleaning up ignores errors, because a throw from a destructor would end the test run.
        std::error_code ec;
        fs::remove_all(root, ec);
    }
};

// The order of the members matters: the folder is filled first, then the engine is built, then the
// modules are installed on it. Destruction runs the other way, so the engine is gone before its
// files are deleted.
struct AudioSceneTest : testing::Test {
    SceneFolder folder;
    Engine engine{Engine::Options{.headless = true, .seed = 1, .echoLog = false}};
    ComponentRegistry& registry = installAssets(engine, folder.root);
    AudioSystem& audio = installAudio(engine, true);
    AudioSceneTest() { registerAudioComponents(registry); }
    // Returns null for a missing object as well as for one without an AudioSource.
    AudioSource* source(const char* name) {
        GameObject* g = engine.find(name);
        return g ? g->getComponent<AudioSource>() : nullptr;
    }
};

TEST_F(AudioSceneTest, SourcesLoadTheirClipAndShareTheMixer) {
    ASSERT_TRUE(engine.scenes().loadSceneNow("Sound"));
    AudioSource* theme = source("MainTheme");
    AudioSource* jump = source("Jump");
    ASSERT_TRUE(theme && jump);
    ASSERT_TRUE(theme->clip);
    EXPECT_FLOAT_EQ(theme->clip->length(), 0.5f);
    EXPECT_TRUE(theme->isPlaying());  // plays on awake
    EXPECT_FALSE(jump->isPlaying());
    // Both sources name the same mixer file and must get the same object. That is why the volume
    // set through one below is read through the other: -20 dB on Music, with Master unchanged, is
    // a gain of 0.1.
    EXPECT_EQ(theme->mixer.get(), jump->mixer.get());
    EXPECT_NE(audio.listener(), nullptr);
    EXPECT_TRUE(theme->mixer->setFloat("volMusic", -20));
    EXPECT_NEAR(jump->mixer->groupGain("Music"), 0.1f, 1e-4f);
}

TEST_F(AudioSceneTest, AMissingClipIsAFaultOfTheSceneFile) {
    engine.scenes().loadSceneNow("Missing");
    // Only the log is checked: the error must name the clip that couldn't be found.
    EXPECT_TRUE(engine.log().contains("audio/none.ogg"));
}

TEST_F(AudioSceneTest, ABadMixerFileNamesTheFile) {
    auto& assets = engine.services().get<AssetDatabase>();
    try {
        // Loaded directly through the asset database, so the fault arrives as an exception and not
        // as a line in the log.
        assets.load<AudioMixer>("audio/Bad.mixer.json");
        ADD_FAILURE() << "a mixer with an unknown parent loaded";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("audio/Bad.mixer.json"), std::string::npos);
    }
}

}  // namespace
