// The skins data asset loaded from an asset folder made for the test.
#include "support/TempFolder.h"

#include "game/data/SkinsCollecion.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/core/Engine.h"

#include <gtest/gtest.h>

#include <fstream>

using Brambel::ScriptableObjects::SkinsCollecion;

namespace {

// A stream does not create missing folders, so they are made first. The temporary stream closes at
// the end of its statement, so the bytes are on disk before a load reads them.
void put(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

// A mono 16-bit WAV of four silent samples.
std::string tinyWav() {
    // WAV numbers are stored lowest byte first: 8000 is 0x1F40 and becomes the bytes 40 1F 00 00.
    auto u32 = [](std::uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
    auto u16 = [](std::uint16_t v) { return std::string{char(v), char(v >> 8)}; };
    // The RIFF size counts what follows its own field: 4 for "WAVE", 24 for the fmt chunk, 8 for
    // the data header and 8 of samples, 44 in all. The byte rate is 8000 samples times 2 bytes,
    // 16000.
    return "RIFF" + u32(36 + 8) + "WAVE" + "fmt " + u32(16) + u16(1) + u16(1) + u32(8000) + u32(16000) + u16(2) + u16(16) + "data" +
           u32(8) + std::string(8, '\0');
}

class SkinsTest : public ::testing::Test {
protected:
    // The folder holds just what a valid skin may refer to: two templates, two clips and one
    // picture. The fault cases name files that are absent from it.
    SkinsTest() : engine(Engine::Options{.echoLog = false}), assets(dir.path) {
        put(dir.path / "templates/skins/A.json", "{}");
        put(dir.path / "templates/skins/B.json", "{}");
        put(dir.path / "audio/jump_1.wav", tinyWav());
        put(dir.path / "audio/jump_2.wav", tinyWav());
        // Three letters and not a real picture; a portrait only has to exist for a skin to load.
        put(dir.path / "textures/a.png", "png");
        assets.registerLoader<AudioClip>(&loadAudioClip);
        Brambel::ScriptableObjects::registerSkinsAsset(assets);
    }
    // Call this once per test. The database keeps the instance it loaded for a path, so a second
    // call would write new JSON but return the old skins.
    std::shared_ptr<SkinsCollecion> load(const std::string& json) {
        put(dir.path / SkinsCollecion::kAssetPath, json);
        return assets.load<SkinsCollecion>(SkinsCollecion::kAssetPath);
    }

    // Declared first because assets is built from its path.
    TempFolder dir;
    Engine engine;
    AssetDatabase assets;
};

}  // namespace

TEST_F(SkinsTest, LoadsTheAuthoredSkinsOncePerRun) {
    auto skins = load(R"({"currentSkin": 1, "Skins": [
        {"id": 0, "SkinTemplate": "skins/A", "spritePortraid": "textures/a.png", "Unlock": true,
         "audioClipsJump": ["audio/jump_1.wav", "audio/jump_2.wav"]},
        {"id": 1, "SkinTemplate": "skins/B"}]})");
    ASSERT_EQ(skins->Skins.size(), 2u);
    // currentSkin counts positions in Skins from 0, so 1 picks the second entry.
    EXPECT_EQ(skins->current().SkinTemplate.name, "skins/B");
    const auto& first = skins->Skins[0];
    EXPECT_TRUE(first.Unlock);
    EXPECT_EQ(first.spritePortraid, "textures/a.png");
    ASSERT_EQ(first.audioClipsJump.size(), 2u);
    EXPECT_TRUE(first.audioClipsJump[1]);
    // Fields left out keep a new skin's zero values.
    EXPECT_FALSE(skins->Skins[1].Unlock);
    EXPECT_TRUE(skins->Skins[1].audioClipsJump.empty());

    // One instance for the run: changes stay in memory, every reader sees them.
    skins->currentSkin = 0;
    // The file still says 1, so reading 0 proves that the second load returned the same object.
    EXPECT_EQ(assets.load<SkinsCollecion>(SkinsCollecion::kAssetPath)->currentSkin, 0);
}

TEST_F(SkinsTest, AuthoringFaultsAreRefusedWithTheirPath) {
    // Positions in a path count from 0, so /Skins/1/id is the second skin's id. The last two cases
    // fail before any field is reached and have no path to give.
    const struct {
        const char* json;
        const char* fault;
    } cases[] = {
        {R"({"currentSkin": 2, "Skins": [{"id": 0, "SkinTemplate": "skins/A"}]})", "/currentSkin: 2 is not the index"},
        {R"({"Skins": [{"id": 3, "SkinTemplate": "skins/A"}, {"id": 3, "SkinTemplate": "skins/B"}]})", "/Skins/1/id: id 3 is used twice"},
        {R"({"Skins": [{"id": 0, "SkinTemplate": "skins/Missing"}]})", "/Skins/0/SkinTemplate: no template"},
        {R"({"Skins": [{"id": 0, "audioClipsJump": ["audio/jump_1.wav"]}]})", "/Skins/0/audioClipsJump: needs two"},
        {R"({"Skins": [{"id": 0, "audioClipsJump": ["audio/none.wav", "audio/jump_1.wav"]}]})", "/Skins/0/audioClipsJump/0"},
        {R"({"Skins": [{"id": 0, "spritePortraid": "textures/none.png"}]})", "/Skins/0/spritePortraid: no file"},
        {R"({"Skins": [{"id": 0, "Unlocked": true}]})", "/Skins/0/Unlocked: unknown field"},
        {R"({"Skins": [{"id": "zero"}]})", "/Skins/0/id"},
        {R"([1, 2])", "expected an object"},
        {R"({"Skins": [)", "bad JSON"},
    };
    for (const auto& c : cases) {
        AssetDatabase fresh(dir.path);  // no cached copy from the case before
        fresh.registerLoader<AudioClip>(&loadAudioClip);
        Brambel::ScriptableObjects::registerSkinsAsset(fresh);
        put(dir.path / SkinsCollecion::kAssetPath, c.json);
        try {
            fresh.load<SkinsCollecion>(SkinsCollecion::kAssetPath);
            // Reached only when the load did not throw, which means that the faulty asset was
            // taken.
            ADD_FAILURE() << c.json << " was accepted";
        } catch (const AssetError& e) {
            EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << e.what();
            // The asset's own path must be in every message, even for text that is not JSON.
            EXPECT_NE(std::string(e.what()).find("data/Skins.json"), std::string::npos) << e.what();
        }
    }
}
