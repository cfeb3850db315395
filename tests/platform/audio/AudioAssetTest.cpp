/*
 * Checks how sound files become clips and how the mixer turns decibels into gain, without playing
 * anything. WAV bytes are built in memory and handed to decodeAudioClip directly, intact or
 * damaged on purpose. The loadAudioClip tests go through an asset folder instead, where the choice
 * between streaming and decoding and between WAV and OGG is made. Errors are caught as
 * AudioClipError and must name the file asked for. The mixer tests set exposed parameters and read
 * back the gain of each group.
 */
#include "WavBytes.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/assets/AssetDatabase.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

namespace {

TEST(AudioClip, WavClipsKnowTheirLength) {
    struct Row {
        int channels, rate, bits;
        size_t frames;
        float seconds;
    };
    // Length is frames divided by rate: 88200 / 44100 = 2 s. A frame holds one sample for each
    // channel, so the stereo row lasts 11025 / 22050 = 0.5 s and its second channel doesn't double
    // that.
    const Row rows[] = {{1, 44100, 16, 88200, 2.0f}, {2, 22050, 16, 11025, 0.5f}, {1, 8000, 8, 4000, 0.5f}};
    for (const Row& r : rows) {
        auto clip = decodeAudioClip("test.wav", wavBytes(r.channels, r.rate, r.bits, r.frames));
        EXPECT_EQ(clip->channels(), r.channels);
        EXPECT_EQ(clip->sampleRate(), r.rate);
        EXPECT_NEAR(clip->length(), r.seconds, 1e-4f);
    }
}

TEST(AudioClip, DamagedFilesGiveAClearError) {
    auto broken = wavBytes(1, 44100, 16, 100);
    // Thirty bytes end inside the 44-byte header, before the samples begin.
    broken.resize(30);
    // In turn: no bytes at all, plain text, the cut WAV, and the opening mark of an Ogg file with
    // no usable data behind it.
    const std::vector<uint8_t> cases[] = {{}, {'h', 'e', 'l', 'l', 'o'}, broken, {'O', 'g', 'g', 'S', 0, 0, 0}};
    for (const auto& bytes : cases) {
        try {
            decodeAudioClip("jump.wav", bytes);
            // Reached only if nothing was thrown. An exception of another type passes the catch
            // below and fails the test through the framework.
            ADD_FAILURE() << "no error for " << bytes.size() << " bytes";
        } catch (const AudioClipError& e) {
            EXPECT_NE(std::string(e.what()).find("jump.wav"), std::string::npos);
        }
    }
}

TEST(AudioClip, ChunkSizesAreCheckedAgainstTheFileAndAnEmptyDataChunkIsAnEmptyClip) {
    auto huge = wavBytes(1, 44100, 16, 100);
    const uint32_t claim = 2500000000u;  // 2.5 GB of samples in a 244-byte file
    // Bytes 40 to 43 hold the size of the data chunk, lowest byte first. The claim is 0x9502F900,
    // so 00, F9, 02 and 95 are written. It is also too large for a signed 32-bit integer, so a
    // reader that used one would see a negative size.
    for (int i = 0; i < 4; ++i) huge[40 + i] = static_cast<uint8_t>(claim >> (8 * i));
    try {
        decodeAudioClip("jump.wav", huge);
        ADD_FAILURE() << "accepted";
    } catch (const AudioClipError& e) {
        // The 200 bytes left are the real samples: 100 mono frames of 2 bytes each.
        EXPECT_NE(std::string(e.what()).find("jump.wav: the WAV chunk 'data' claims 2500000000 bytes but the file has 200 left"),
                  std::string::npos)
            << e.what();
    }
    auto empty = decodeAudioClip("silence.wav", wavBytes(1, 44100, 16, 0));
    EXPECT_EQ(empty->length(), 0.0f);
    EXPECT_EQ(empty->frames(), 0u);
}

// The music (2 MB of samples) is streamed from its file, not decoded whole at load; the
// short sounds are decoded whole.
TEST(AudioClip, LongSoundFilesStreamFromTheirFile) {
    AssetDatabase assets(BR_ASSET_DIR);
    auto music = loadAudioClip(assets, "audio/music_level.wav");
    EXPECT_TRUE(music->streamed());
    // A streamed clip holds no decoded samples, yet its length is known before it plays.
    EXPECT_TRUE(music->samples().empty());
    EXPECT_GT(music->length(), 5.0f);
    auto click = loadAudioClip(assets, "audio/ui_click.wav");
    EXPECT_FALSE(click->streamed());
    EXPECT_FALSE(click->samples().empty());
}

// The browser's data has its sounds as OGG under the WAV names scenes give: a missing
// "x.wav" is read from "x.ogg" beside it, a WAV that is there is still read itself, and
// with neither the error names the sound asked for.
TEST(AudioClip, AMissingWavIsReadFromTheOggBesideIt) {
    namespace fs = std::filesystem;
    TempFolder folder;
    fs::create_directories(folder.path / "audio");
    fs::copy_file(fs::path(BR_TEST_FIXTURES) / "audio" / "ui_click.ogg", folder.path / "audio" / "click.ogg");
    // This name gets both an OGG and a WAV with different sound, so the result tells which of the
    // two was read.
    fs::copy_file(fs::path(BR_TEST_FIXTURES) / "audio" / "ui_click.ogg", folder.path / "audio" / "both.ogg");
    const auto wav = wavBytes(1, 22050, 16, 2205);
    std::ofstream(folder.path / "audio" / "both.wav", std::ios::binary)
        .write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
    AssetDatabase assets(folder.path.string());

    auto ogg = loadAudioClip(assets, "audio/click.wav");
    // The same OGG decoded straight from the fixture, for comparing with the one found through the
    // WAV name.
    auto reference = decodeAudioClip("ui_click.ogg", [] {
        std::ifstream in(std::string(BR_TEST_FIXTURES) + "/audio/ui_click.ogg", std::ios::binary);
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
    }());
    EXPECT_EQ(ogg->frames(), reference->frames());
    EXPECT_GT(ogg->frames(), 0u);
    EXPECT_EQ(ogg->samples(), reference->samples());

    auto both = loadAudioClip(assets, "audio/both.wav");
    // The rate and the frame count are those of the WAV written above, so the OGG beside it was
    // passed over.
    EXPECT_EQ(both->sampleRate(), 22050);
    EXPECT_EQ(both->frames(), 2205u);

    // The first name has no file of either kind. The second has click.ogg beside it, but only a
    // missing WAV is looked up as an OGG, so it must fail too.
    for (const char* missing : {"audio/none.wav", "audio/click.mp3"}) {
        try {
            loadAudioClip(assets, missing);
            ADD_FAILURE() << missing << " loaded";
        } catch (const AudioClipError& e) {
            EXPECT_NE(std::string(e.what()).find(std::string(missing) + ": the sound file is missing"), std::string::npos) << e.what();
        }
    }
}

TEST(AudioMixer, ExposedParametersSetGroupsByName) {
    auto m = AudioMixer::standard();
    EXPECT_TRUE(m->setFloat("volMaster", -6));
    EXPECT_TRUE(m->setFloat("volEffects", -20));
    EXPECT_FALSE(m->setFloat("volVoices", 0));
    EXPECT_EQ(m->getFloat("volMaster"), -6.0f);
    // An unknown name gives an empty result, which can't be mistaken for a setting of 0 dB.
    EXPECT_FALSE(m->getFloat("nope"));
    // Effects hears its own and Master's attenuation; Music only Master's.
    EXPECT_NEAR(m->groupGain("Effects"), decibelsToGain(-26), 1e-5f);
    EXPECT_NEAR(m->groupGain("Music"), decibelsToGain(-6), 1e-5f);
    // A group the mixer doesn't know leaves the sound at full level.
    EXPECT_FLOAT_EQ(m->groupGain("Unknown"), 1.0f);
}

TEST(AudioMixer, DecibelsToGain) {
    // Gain is 10 to the power of dB / 20, so -20 gives 0.1 and 6.0206 gives 2. From -80 down the
    // table expects silence.
    const std::pair<float, float> rows[] = {{0, 1}, {-20, 0.1f}, {-40, 0.01f}, {-80, 0}, {-100, 0}, {6.0206f, 2}};
    for (auto [db, gain] : rows) EXPECT_NEAR(decibelsToGain(db), gain, 1e-4f) << db;
}

}  // namespace
