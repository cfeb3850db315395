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
    // The bound counts the samples (about 3 KB here): the decoder's own tables are its own.
    EXPECT_FALSE(decodeOggVorbis(bytes, 1024).has_value());
    auto decoded = decodeOggVorbis(bytes, 2u << 20);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->channels, 1);
    EXPECT_FALSE(decoded->samples.empty());
}

// A stream read chunk by chunk (the music as it plays) gives the samples of the whole
// decode, from the start and from any frame it seeks to.
TEST(OggDecode, AStreamReadInChunksGivesTheWholeDecode) {
    auto bytes = fixture("ui_click.ogg");
    auto whole = decodeOggVorbis(bytes);
    ASSERT_TRUE(whole.has_value());
    AudioStreamInfo info;
    std::string error;
    auto stream = openAudioStream(audioBytesInMemory(bytes), info, error);
    ASSERT_TRUE(stream) << error;
    EXPECT_EQ(info.channels, whole->channels);
    EXPECT_EQ(info.sampleRate, whole->sampleRate);
    EXPECT_EQ(info.frames, whole->samples.size());
    std::vector<int16_t> read, chunk(100);
    while (size_t got = stream->read(chunk.data(), chunk.size()))
        read.insert(read.end(), chunk.begin(), chunk.begin() + static_cast<long>(got));
    EXPECT_FALSE(stream->failed());
    EXPECT_EQ(read, whole->samples);
    ASSERT_TRUE(stream->seek(500));
    ASSERT_EQ(stream->read(chunk.data(), chunk.size()), chunk.size());
    EXPECT_TRUE(std::equal(chunk.begin(), chunk.end(), whole->samples.begin() + 500));
}

// A stream damaged past its headers is refused when the clip is opened, with the place.
TEST(OggDecode, AStreamDamagedInItsSamplesIsRefusedWhenOpened) {
    auto bytes = fixture("ui_click.ogg");
    EXPECT_NO_THROW(streamAudioClip("ui_click.ogg", audioBytesInMemory(bytes)));
    struct Row {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    auto cut = bytes;
    cut.resize(cut.size() * 3 / 4);
    auto torn = bytes;  // a page of samples lost from the middle: a hole
    for (size_t i = torn.size() / 2; i < torn.size() / 2 + 64; ++i) torn[i] ^= 0x5a;
    auto headers = bytes;
    headers[40] ^= 0xff;
    for (Row r : {Row{"cut short", cut}, Row{"torn in the middle", torn}, Row{"bad headers", headers}}) {
        SCOPED_TRACE(r.what);
        try {
            streamAudioClip("music.ogg", audioBytesInMemory(r.bytes));
            ADD_FAILURE() << "read as a clip";
        } catch (const AudioClipError& e) {
            EXPECT_NE(std::string(e.what()).find("music.ogg: "), std::string::npos) << e.what();
        }
    }
}

// Found by fuzz_wav: a data chunk shorter than one sample is an empty clip (the copy of
// no samples was from a null pointer, which UBSan reports under the asan preset).
TEST(WavDecode, SamplesShorterThanOneFrameAreAnEmptyClip) {
    auto clip = decodeAudioClip("short.wav", fixture("samples_shorter_than_a_frame.wav"));
    EXPECT_EQ(clip->frames(), 0u);
}

}  // namespace
