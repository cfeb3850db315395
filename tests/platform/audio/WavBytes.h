// A silent PCM WAV file in memory, for loader tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Builds a whole WAV file as bytes: a 44-byte header, its numbers written low byte first, then the
// given count of silent frames.
inline std::vector<uint8_t> wavBytes(int channels, int rate, int bits, size_t frames) {
    auto put32 = [](std::vector<uint8_t>& b, uint32_t v) {
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    auto put16 = [](std::vector<uint8_t>& b, uint16_t v) {
        b.push_back(static_cast<uint8_t>(v));
        b.push_back(static_cast<uint8_t>(v >> 8));
    };
    // Stereo at 16 bits takes 2 * 16 / 8 = 4 bytes a frame, so 100 frames give 400.
    uint32_t dataBytes = static_cast<uint32_t>(frames * static_cast<size_t>(channels * bits / 8));
    std::vector<uint8_t> b;
    for (char c : std::string("RIFF")) b.push_back(static_cast<uint8_t>(c));
    // This size counts what follows it: 36 more header bytes, then the samples.
    put32(b, 36 + dataBytes);
    for (char c : std::string("WAVEfmt ")) b.push_back(static_cast<uint8_t>(c));
    put32(b, 16);
    put16(b, 1);
    put16(b, static_cast<uint16_t>(channels));
    put32(b, static_cast<uint32_t>(rate));
    put32(b, static_cast<uint32_t>(rate * channels * bits / 8));
    put16(b, static_cast<uint16_t>(channels * bits / 8));
    put16(b, static_cast<uint16_t>(bits));
    for (char c : std::string("data")) b.push_back(static_cast<uint8_t>(c));
    put32(b, dataBytes);
    // 8-bit samples are unsigned, so silence is their midpoint; wider ones are signed.
    b.resize(b.size() + dataBytes, bits == 8 ? 128 : 0);
    return b;
}
