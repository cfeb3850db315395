// Sound decoded while it plays: a stream of 16-bit frames read in chunks from the bytes
// of a sound file (in memory or read from the file as it goes), for clips too long to
// be kept decoded whole (the music).
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// The bytes of a sound file, read at any place. A file that shrinks or goes away while
// it plays reads short, and its stream ends early.
class AudioBytes {
public:
    virtual ~AudioBytes() = default;
    virtual std::uint64_t size() const = 0;
    // Up to `count` bytes from `offset` into `out`; how many were read.
    virtual std::size_t readAt(std::uint64_t offset, void* out, std::size_t count) const = 0;
};

std::shared_ptr<AudioBytes> audioBytesInMemory(std::vector<std::uint8_t> bytes);
// Opens the file now and keeps it open; nothing when it cannot be opened.
std::shared_ptr<AudioBytes> audioBytesOfFile(const std::filesystem::path& path);

// One playing position in a stream. Each voice that plays a streamed clip has its own.
class AudioStream {
public:
    virtual ~AudioStream() = default;
    // Up to `frames` interleaved frames into `out`; fewer only at the end of the stream
    // (or where it is damaged, when the stream ends there: `failed()`).
    virtual std::size_t read(std::int16_t* out, std::size_t frames) = 0;
    // To frame `frame` of the clip; false when the stream cannot go there.
    virtual bool seek(std::uint64_t frame) = 0;
    virtual bool failed() const = 0;
};

// The format of a stream, read (and checked) when a streamed clip is opened.
struct AudioStreamInfo {
    int channels = 0;
    int sampleRate = 0;
    std::uint64_t frames = 0;
};

// A stream of an OGG Vorbis file (libvorbisfile) or of a WAV file of 16-bit samples.
// Null, with `error` saying why, when the file is neither or is damaged.
std::unique_ptr<AudioStream> openAudioStream(std::shared_ptr<const AudioBytes> bytes, AudioStreamInfo& info, std::string& error);
