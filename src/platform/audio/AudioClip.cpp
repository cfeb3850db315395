/*
 * Turns sound files into clips along two paths. loadAudioClip finds the file and, by its size,
 * either passes an open handle to streamAudioClip, which keeps the bytes for decoding during play,
 * or reads everything and lets decodeAudioClip choose the WAV or OGG decoder by the leading bytes.
 * Failures travel up as AudioClipError; loadAudioClipOrSilence is where they stop and become an
 * empty clip. Both constructors draw their ids from one shared counter.
 */
#include "platform/audio/AudioClip.h"

#include "platform/assets/AssetDatabase.h"
#include "platform/audio/OggVorbisDecoder.h"
#include "platform/core/Log.h"
#include "platform/core/WholeFile.h"

#include <SDL.h>
#include <fmt/format.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

namespace {

// Atomic, so clips made on different threads still get different ids. Counting starts at 1, which
// leaves 0 unused.
std::atomic<uint64_t> g_nextClipId{1};

uint32_t readU32(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }

// Every chunk of a RIFF file must fit in the file: the decoder allocates what a chunk
// claims, and a damaged "data" chunk can claim gigabytes. True when the file has samples.
bool checkWavChunks(const std::string& name, const std::vector<uint8_t>& bytes) {
    bool samples = false;
    size_t pos = 12;
    while (pos + 8 <= bytes.size()) {
        std::string id(reinterpret_cast<const char*>(bytes.data() + pos), 4);
        uint32_t size = readU32(bytes.data() + pos + 4);
        // The loop condition guarantees 8 bytes here, so this can't wrap. In a 100-byte file with
        // pos at 36, 56 bytes are left and a chunk claiming 57 is refused.
        size_t left = bytes.size() - pos - 8;
        if (size > left)
            throw AudioClipError(name + ": the WAV chunk '" + id + "' claims " + std::to_string(size) + " bytes but the file has " +
                                 std::to_string(left) + " left");
        if (id == "data" && size > 0) samples = true;
        // A chunk of odd size is followed by a pad byte: size 5 moves on by 8 + 5 + 1 = 14. A
        // missing pad at the very end just ends the loop.
        pos += 8 + size + (size & 1);
    }
    return samples;
}

std::shared_ptr<AudioClip> decodeWav(const std::string& name, const std::vector<uint8_t>& bytes) {
    if (!checkWavChunks(name, bytes)) return std::make_shared<AudioClip>(name, std::vector<int16_t>{}, 1, 44100);
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_AudioSpec format{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    // The 1 makes SDL close rw, on failure too. After success the buffer is SDL's memory, so each
    // way out below frees it with SDL_FreeWAV.
    if (!rw || !SDL_LoadWAV_RW(rw, 1, &format, &buffer, &length))
        throw AudioClipError(name + ": not a readable WAV file (" + SDL_GetError() + ")");
    if (format.channels < 1 || format.channels > 2) {
        SDL_FreeWAV(buffer);
        throw AudioClipError(name + ": only mono and stereo clips are supported");
    }
    SDL_AudioCVT cvt;
    // Channels and rate are the same on both sides, so a conversion changes the sample format
    // alone.
    if (SDL_BuildAudioCVT(&cvt, format.format, format.channels, format.freq, AUDIO_S16SYS, format.channels, format.freq) < 0) {
        SDL_FreeWAV(buffer);
        throw AudioClipError(name + ": unsupported WAV sample format");
    }
    if (length == 0 || !buffer) {  // nothing to convert (and no buffer to copy from)
        SDL_FreeWAV(buffer);
        return std::make_shared<AudioClip>(name, std::vector<int16_t>{}, format.channels, format.freq);
    }
    if (!cvt.needed) {
        // Already 16-bit: one copy straight into the clip.
        std::vector<int16_t> samples(length / sizeof(int16_t));
        if (!samples.empty()) std::memcpy(samples.data(), buffer, samples.size() * sizeof(int16_t));  // less than a sample: none
        SDL_FreeWAV(buffer);
        return std::make_shared<AudioClip>(name, std::move(samples), format.channels, format.freq);
    }
    // SDL converts in place and needs room for the largest intermediate size: 1000 bytes with a
    // len_mult of 2 take 2000. Once the copy is made SDL's buffer can go, so a failed conversion
    // leaks nothing.
    std::vector<uint8_t> work(static_cast<size_t>(length) * static_cast<size_t>(cvt.len_mult > 0 ? cvt.len_mult : 1));
    std::memcpy(work.data(), buffer, length);
    SDL_FreeWAV(buffer);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(length);
    if (SDL_ConvertAudio(&cvt) < 0) throw AudioClipError(name + ": the WAV samples couldn't be converted");
    // The converted size can be smaller than the work buffer: 4000 bytes of 32-bit samples end as
    // 2000 bytes, which is 1000 samples.
    size_t outBytes = static_cast<size_t>(cvt.len_cvt);
    std::vector<int16_t> samples(outBytes / sizeof(int16_t));
    if (!samples.empty()) std::memcpy(samples.data(), work.data(), samples.size() * sizeof(int16_t));  // less than a sample: none
    return std::make_shared<AudioClip>(name, std::move(samples), format.channels, format.freq);
}

std::shared_ptr<AudioClip> decodeOgg(const std::string& name, const std::vector<uint8_t>& bytes) {
    std::optional<DecodedOgg> decoded = decodeOggVorbis(bytes);
    if (!decoded) throw AudioClipError(name + ": not a readable OGG Vorbis file");
    if (decoded->channels < 1 || decoded->channels > 2) throw AudioClipError(name + ": only mono and stereo clips are supported");
    return std::make_shared<AudioClip>(name, std::move(decoded->samples), decoded->channels, decoded->sampleRate);
}

}  // namespace

// frames_ is computed from the member samples_, because the parameter has been moved from by then;
// this relies on samples_ being declared before frames_. 88200 stereo samples give 44100 frames,
// and an odd sample left over isn't counted.
AudioClip::AudioClip(std::string name, std::vector<int16_t> samples, int channels, int sampleRate)
    : name_(std::move(name)),
      samples_(std::move(samples)),
      channels_(channels),
      sampleRate_(sampleRate),
      frames_(channels > 0 ? samples_.size() / static_cast<size_t>(channels) : 0),
      id_(g_nextClipId++) {}

AudioClip::AudioClip(std::string name, std::shared_ptr<const AudioBytes> bytes, const AudioStreamInfo& info)
    : name_(std::move(name)),
      channels_(info.channels),
      sampleRate_(info.sampleRate),
      frames_(static_cast<size_t>(info.frames)),
      id_(g_nextClipId++),
      bytes_(std::move(bytes)) {}

// Each call gives a separate stream with its own position, while the bytes are shared with the
// clip.
std::unique_ptr<AudioStream> AudioClip::openStream() const {
    if (!bytes_) return nullptr;
    AudioStreamInfo info;
    std::string error;
    auto stream = openAudioStream(bytes_, info, error);
    if (stream && (info.channels != channels_ || info.sampleRate != sampleRate_)) return nullptr;  // the file changed
    return stream;
}

// frames_ was fixed in the constructor and so survives this. clear() alone would keep the
// capacity; released_ tells this clip from one that had no samples to begin with.
void AudioClip::releaseSamples() {
    samples_.clear();
    samples_.shrink_to_fit();
    released_ = true;
}

// The size is tested before each compare, so input that is too short ends in the error instead of
// being read past its end.
std::shared_ptr<AudioClip> decodeAudioClip(const std::string& name, const std::vector<uint8_t>& bytes) {
    if (bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0) return decodeOgg(name, bytes);
    if (bytes.size() >= 12 && std::memcmp(bytes.data(), "RIFF", 4) == 0 && std::memcmp(bytes.data() + 8, "WAVE", 4) == 0)
        return decodeWav(name, bytes);
    throw AudioClipError(name + ": neither a WAV nor an OGG file");
}

std::shared_ptr<AudioClip> streamAudioClip(const std::string& name, std::shared_ptr<const AudioBytes> bytes) {
    AudioStreamInfo info;
    std::string error;
    auto stream = openAudioStream(bytes, info, error);
    if (!stream) throw AudioClipError(name + ": the sound cannot be streamed: " + error);
    // Through once, in chunks: the frames it really has, and damage found now.
    std::vector<int16_t> chunk(4096u * static_cast<size_t>(info.channels));
    uint64_t frames = 0;
    while (size_t got = stream->read(chunk.data(), 4096)) frames += got;
    // read() gives 0 both at the end and at damage, and failed() tells the two apart. With 66150
    // frames decoded at 44100 Hz the message says 1.50 s.
    if (stream->failed())
        throw AudioClipError(
            fmt::format("{}: the sound is damaged {:.2f} s in", name, static_cast<double>(frames) / static_cast<double>(info.sampleRate)));
    // The counted frames replace the number reported on opening, so length() matches what was
    // really decoded.
    info.frames = frames;
    return std::make_shared<AudioClip>(name, std::move(bytes), info);
}

std::shared_ptr<AudioClip> loadAudioClip(AssetDatabase& assets, const std::string& path) {
    auto file = assets.resolve(path);
    std::error_code error;
    // The browser's data has its sounds as OGG Vorbis beside the names scenes give.
    if (!std::filesystem::exists(file, error) && file.extension() == ".wav")
        if (auto ogg = std::filesystem::path(file).replace_extension(".ogg"); std::filesystem::exists(ogg, error)) file = ogg;
    if (!std::filesystem::exists(file, error)) throw AudioClipError(path + ": the sound file is missing");
    const auto size = std::filesystem::file_size(file, error);
    // From 1 MiB up to and including 64 MiB a file is tried as a stream. A larger one, or one
    // whose size can't be told, goes on to the whole read below, which has the limit passed to it.
    if (!error && size >= kStreamFromBytes && size <= kMaxSoundFileBytes) {
        if (auto bytes = audioBytesOfFile(file)) {
            uint8_t head[4]{};
            // Found out before bytes is moved away, since the handler below still needs the
            // answer.
            const bool ogg = bytes->readAt(0, head, 4) == 4 && std::memcmp(head, "OggS", 4) == 0;
            try {
                return streamAudioClip(path, std::move(bytes));
            } catch (const AudioClipError&) {
                if (ogg) throw;  // a WAV of another sample format is decoded whole below
            }
        }
    }
    std::vector<uint8_t> bytes;
    try {
        bytes = readWholeFile(file, kMaxSoundFileBytes);  // the size is checked before reading
    } catch (const WholeFileError& e) {
        throw AudioClipError(std::string("the sound file ") + e.what());
    }
    return decodeAudioClip(path, bytes);
}

// Catching std::exception also covers faults that aren't AudioClipError, such as one from
// resolving the path. The caller gets a clip either way.
std::shared_ptr<AudioClip> loadAudioClipOrSilence(AssetDatabase& assets, const std::string& path) {
    try {
        return loadAudioClip(assets, path);
    } catch (const std::exception& e) {
        logError(std::string(e.what()) + "; it plays as silence");
        return std::make_shared<AudioClip>(path, std::vector<int16_t>{}, 1, 44100);
    }
}
