// A sound clip: 16-bit PCM (mono or stereo) with its rate and its length in seconds,
// either decoded whole (WAV through SDL, OGG Vorbis through libvorbisfile) or, for a
// long clip such as the music, streamed: decoded in chunks while it plays.
#pragma once

#include "platform/audio/AudioStream.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

class AssetDatabase;

class AudioClipError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class AudioClip {
public:
    AudioClip(std::string name, std::vector<int16_t> samples, int channels, int sampleRate);
    // A streamed clip of `frames` frames read from `bytes` as it plays.
    AudioClip(std::string name, std::shared_ptr<const AudioBytes> bytes, const AudioStreamInfo& info);

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    int sampleRate() const { return sampleRate_; }
    size_t frames() const { return frames_; }
    float length() const { return sampleRate_ > 0 ? static_cast<float>(frames()) / static_cast<float>(sampleRate_) : 0.f; }
    const std::vector<int16_t>& samples() const { return samples_; }
    // The sound device has its own copy now: this one is let go (frames and length stay).
    void releaseSamples();
    bool samplesReleased() const { return released_; }
    bool streamed() const { return bytes_ != nullptr; }
    // A new playing position at the start of a streamed clip (null for a decoded one, or
    // when the file can no longer be read).
    std::unique_ptr<AudioStream> openStream() const;
    // Unique per clip for the run (the sound device keys its buffers by it).
    uint64_t id() const { return id_; }

private:
    std::string name_;
    std::vector<int16_t> samples_;
    int channels_;
    int sampleRate_;
    size_t frames_;
    bool released_ = false;
    uint64_t id_;
    std::shared_ptr<const AudioBytes> bytes_;
};

// Decodes a WAV or OGG file held in memory; AudioClipError naming `name` when it can't.
std::shared_ptr<AudioClip> decodeAudioClip(const std::string& name, const std::vector<uint8_t>& bytes);
// A streamed clip of the bytes of a WAV (16-bit samples) or OGG Vorbis file. The stream
// is decoded through once here, chunk by chunk, so that a damaged one is refused now
// (AudioClipError naming `name` and why) rather than falling silent while it plays.
std::shared_ptr<AudioClip> streamAudioClip(const std::string& name, std::shared_ptr<const AudioBytes> bytes);
// Sound files at least this long stream from their file instead of being decoded whole.
inline constexpr std::size_t kStreamFromBytes = 1u << 20;
// A clip from a file of the asset folder ("audio/jump_1.wav"), streamed from kStreamFromBytes on.
// A WAV that is missing is looked for as OGG of the same name ("audio/jump_1.ogg"): the
// browser build's data has its sounds compressed so (docs/web.md).
std::shared_ptr<AudioClip> loadAudioClip(AssetDatabase& assets, const std::string& path);
// The most a sound file may hold (checked before it is read): about six minutes of
// stereo WAV at 44.1 kHz.
inline constexpr std::size_t kMaxSoundFileBytes = 64u << 20;
// The asset loader of clips: loadAudioClip, or, when the file cannot be read, a clip of
// no samples (silence) and an error in the log naming the file and why.
std::shared_ptr<AudioClip> loadAudioClipOrSilence(AssetDatabase& assets, const std::string& path);
