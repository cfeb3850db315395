#include "platform/audio/AudioClip.h"
#include "platform/audio/OggVorbisDecoder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

std::vector<uint8_t> fixture(const std::string& name) {
    std::ifstream in(std::string(BR_TEST_FIXTURES) + "/audio/" + name, std::ios::binary);
    EXPECT_TRUE(in) << name;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(OggDecode, AnOggClipDecodes) {
    auto clip = decodeAudioClip("ui_click.ogg", fixture("ui_click.ogg"));
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_EQ(clip->sampleRate(), 44100);
    EXPECT_GT(clip->length(), 0.01f);
    EXPECT_LT(clip->length(), 1.0f);
}

// Streams the fuzzer found: the decoder asked for sizes read from the file (a
// vendor text 1.9 GB long, negative lengths) or left blocks behind when the
// set-up failed. Each is refused with a clear error, within the memory bound,
// leaving nothing behind (the asan preset checks the last).
TEST(OggDecode, DamagedStreamsAreRefused) {
    for (const char* name : {"vendor_gigabytes_long.ogg", "vendor_length_negative.ogg", "comment_length_negative.ogg",
                             "setup_fails_after_codebook.ogg", "comment_count_beyond_bound.ogg"}) {
        SCOPED_TRACE(name);
        auto bytes = fixture(name);
        ASSERT_FALSE(bytes.empty());
        EXPECT_FALSE(decodeOggVorbis(bytes).has_value());
        EXPECT_THROW(decodeAudioClip(name, bytes), AudioClipError);
    }
}

TEST(OggDecode, AStreamNeedingMoreThanTheBoundIsRefused) {
    auto bytes = fixture("ui_click.ogg");
    EXPECT_FALSE(decodeOggVorbis(bytes, 4096).has_value());
    auto decoded = decodeOggVorbis(bytes, 2u << 20);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->channels, 1);
    EXPECT_FALSE(decoded->samples.empty());
}

// Found by fuzz_wav: a data chunk shorter than one sample is an empty clip (the copy of
// no samples was from a null pointer, which UBSan reports under the asan preset).
TEST(WavDecode, SamplesShorterThanOneFrameAreAnEmptyClip) {
    auto clip = decodeAudioClip("short.wav", fixture("samples_shorter_than_a_frame.wav"));
    EXPECT_EQ(clip->frames(), 0u);
}

}  // namespace
