// Decoding a whole OGG Vorbis stream held in memory (stb_vorbis) to interleaved
// 16-bit samples, within a bound on the memory the decoder may take.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

struct DecodedOgg {
    std::vector<int16_t> samples;  // interleaved
    int channels = 0;
    int sampleRate = 0;
};

// What one decode may hold at once: the decoder's tables and the samples,
// enough for about 25 minutes of stereo at 44.1 kHz.
inline constexpr std::size_t kOggMemoryLimit = std::size_t{256} << 20;

// Nothing when the stream cannot be decoded or would need more than
// `memoryLimit` bytes. Whatever the decoder took is given back in every case.
std::optional<DecodedOgg> decodeOggVorbis(std::span<const std::uint8_t> bytes, std::size_t memoryLimit = kOggMemoryLimit);
