/*
 * Gives random access to the bytes of a sound, from memory or from an open file, and decodes them
 * piece by piece. openAudioStream looks at the first bytes and hands over to the OGG Vorbis opener
 * or to the WAV one here, which walks the chunks up to the samples. A stream shares ownership of
 * its bytes and keeps its own position, so several can play from one source. Openers report
 * failure with null and a reason in error.
 */
#include "platform/audio/AudioStream.h"

#include "platform/audio/OggVorbisDecoder.h"

#include <cstdio>
#include <cstring>

namespace {

class MemoryBytes : public AudioBytes {
public:
    explicit MemoryBytes(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}
    std::uint64_t size() const override { return bytes_.size(); }
    // Gives fewer bytes than asked at the end: of 10 bytes, offset 8 and count 4 yield 2. The
    // offset test comes first because the subtraction would wrap for an offset past the end.
    std::size_t readAt(std::uint64_t offset, void* out, std::size_t count) const override {
        if (offset >= bytes_.size()) return 0;
        const std::size_t left = bytes_.size() - static_cast<std::size_t>(offset);
        const std::size_t n = count < left ? count : left;
        if (n > 0) std::memcpy(out, bytes_.data() + offset, n);
        return n;
    }

private:
    std::vector<std::uint8_t> bytes_;
};

// Owns the open file and closes it when destroyed. Copying is ruled out because two objects would
// then close the same handle.
class FileBytes : public AudioBytes {
public:
    FileBytes(std::FILE* file, std::uint64_t size) : file_(file), size_(size) {}
    ~FileBytes() override { std::fclose(file_); }
    FileBytes(const FileBytes&) = delete;
    FileBytes& operator=(const FileBytes&) = delete;
    std::uint64_t size() const override { return size_; }
    std::size_t readAt(std::uint64_t offset, void* out, std::size_t count) const override {
        if (offset >= size_ || count == 0) return 0;
        // The file has one read position for all streams that share it, so each read seeks first
        // and doesn't rely on where the last one ended.
        if (fseeko(file_, static_cast<off_t>(offset), SEEK_SET) != 0) return 0;
        return std::fread(out, 1, count, file_);
    }

private:
    std::FILE* file_;
    std::uint64_t size_;
};

std::uint32_t u32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}
std::uint16_t u16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

// 16-bit samples as they lie in the file's data chunk.
class WavStream : public AudioStream {
public:
    WavStream(std::shared_ptr<const AudioBytes> bytes, std::uint64_t data, std::uint64_t frames, int channels)
        : bytes_(std::move(bytes)), data_(data), frames_(frames), channels_(channels) {}
    std::size_t read(std::int16_t* out, std::size_t frames) override {
        // at_ doesn't pass frames_: read adds no more than what is left and seek refuses a frame
        // beyond the end. So this can't wrap.
        const std::uint64_t left = frames_ - at_;
        const std::size_t want = frames < left ? frames : static_cast<std::size_t>(left);
        const std::size_t frameBytes = static_cast<std::size_t>(channels_) * 2;
        // The division drops a partial frame: 10 bytes of stereo at 4 bytes a frame count as 2
        // frames.
        const std::size_t got = bytes_->readAt(data_ + at_ * frameBytes, out, want * frameBytes) / frameBytes;
        if (got < want) failed_ = true;  // the file went short while playing
        at_ += got;
        return got;
    }
    bool seek(std::uint64_t frame) override {
        // Seeking to exactly frames_ is allowed, and the next read then gives 0 without counting
        // as a failure. seek doesn't clear failed_.
        if (frame > frames_) return false;
        at_ = frame;
        return true;
    }
    bool failed() const override { return failed_; }

private:
    std::shared_ptr<const AudioBytes> bytes_;
    std::uint64_t data_, frames_;
    int channels_;
    std::uint64_t at_ = 0;
    bool failed_ = false;
};

// A RIFF WAVE file of 16-bit PCM samples, its chunks within the file.
std::unique_ptr<AudioStream> openWavStream(std::shared_ptr<const AudioBytes> bytes, AudioStreamInfo& info, std::string& error) {
    const std::uint64_t size = bytes->size();
    std::uint64_t pos = 12;
    bool haveFormat = false;
    int channels = 0, rate = 0;
    while (pos + 8 <= size) {
        std::uint8_t head[8];
        if (bytes->readAt(pos, head, 8) != 8) break;
        const std::uint32_t length = u32(head + 4);
        // pos + 8 is within the file here, so the subtraction can't wrap. The check covers skipped
        // chunks too, so pos can't be led far outside the file.
        if (length > size - pos - 8) {
            error = "the WAV chunk '" + std::string(reinterpret_cast<const char*>(head), 4) + "' claims more bytes than the file has";
            return nullptr;
        }
        if (std::memcmp(head, "fmt ", 4) == 0) {
            std::uint8_t f[16];
            if (length < 16 || bytes->readAt(pos + 8, f, 16) != 16) {
                error = "its format chunk is too short";
                return nullptr;
            }
            const std::uint16_t tag = u16(f), bits = u16(f + 14);
            channels = u16(f + 2);
            rate = static_cast<int>(u32(f + 4));
            // The field at offset 12 must equal two bytes per channel, 2 for mono and 4 for
            // stereo, because WavStream steps through the samples by that frame size.
            if ((tag != 1 && tag != 0xFFFE) || bits != 16 || channels < 1 || channels > 2 || rate < 1 || rate > 384000 ||
                u16(f + 12) != channels * 2) {
                error = "only 16-bit mono and stereo WAV files stream";
                return nullptr;
            }
            haveFormat = true;
        } else if (std::memcmp(head, "data", 4) == 0) {
            // Without a format channels is still 0, and the frame count below would divide by it.
            if (!haveFormat) {
                error = "its samples come before their format";
                return nullptr;
            }
            // Bytes that don't fill a frame are left out: 4002 bytes of stereo give 1000 frames.
            // The first data chunk ends the walk, so later chunks aren't looked at.
            const std::uint64_t frames = length / (static_cast<std::uint64_t>(channels) * 2);
            info = {channels, rate, frames};
            return std::make_unique<WavStream>(std::move(bytes), pos + 8, frames, channels);
        }
        pos += 8 + length + (length & 1);
    }
    // Reached when the chunks run out before any data chunk, or when a chunk head can't be read in
    // full.
    error = "it has no samples";
    return nullptr;
}

}  // namespace

std::shared_ptr<AudioBytes> audioBytesInMemory(std::vector<std::uint8_t> bytes) { return std::make_shared<MemoryBytes>(std::move(bytes)); }

std::shared_ptr<AudioBytes> audioBytesOfFile(const std::filesystem::path& path) {
    std::error_code ec;
    // Directories and other special files are refused before opening. The size is taken once here,
    // and FileBytes keeps to it even if the file grows.
    if (!std::filesystem::is_regular_file(path, ec)) return nullptr;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) return nullptr;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return nullptr;
    return std::make_shared<FileBytes>(file, size);
}

// bytes must not be null. The count read is tested before the compares, so a file shorter than a
// signature ends in the error. info is filled in by the opener that is chosen.
std::unique_ptr<AudioStream> openAudioStream(std::shared_ptr<const AudioBytes> bytes, AudioStreamInfo& info, std::string& error) {
    std::uint8_t head[12]{};
    const std::size_t got = bytes->readAt(0, head, sizeof head);
    if (got >= 4 && std::memcmp(head, "OggS", 4) == 0) return openOggVorbisStream(std::move(bytes), info, error);
    if (got == 12 && std::memcmp(head, "RIFF", 4) == 0 && std::memcmp(head + 8, "WAVE", 4) == 0)
        return openWavStream(std::move(bytes), info, error);
    error = "neither a WAV nor an OGG file";
    return nullptr;
}
