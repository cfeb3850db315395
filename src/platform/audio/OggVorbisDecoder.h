// OGG Vorbis through libvorbisfile: a whole stream held in memory decoded to
// interleaved 16-bit samples within a bound, or a stream decoded in chunks as it plays.
#pragma once

#include "platform/audio/AudioStream.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

struct DecodedOgg {
    std::vector<int16_t> samples;  // interleaved
    int channels = 0;
    int sampleRate = 0;
};

// The most samples one whole decode may give: about 25 minutes of stereo at 44.1 kHz.
inline constexpr std::size_t kOggMemoryLimit = std::size_t{256} << 20;

// Nothing when the stream cannot be decoded (damaged anywhere, more than two channels,
// a change of format between its parts) or its samples would take more than
// `memoryLimit` bytes.
std::optional<DecodedOgg> decodeOggVorbis(std::span<const std::uint8_t> bytes, std::size_t memoryLimit = kOggMemoryLimit);

// A stream of the OGG Vorbis file in `bytes`; null with `error` when its headers cannot
// be read. A stream damaged further on ends where the damage is (`failed()`).
std::unique_ptr<AudioStream> openOggVorbisStream(std::shared_ptr<const AudioBytes> bytes, AudioStreamInfo& info, std::string& error);
