/*
 * Decodes OGG Vorbis to interleaved 16-bit frames by giving libvorbisfile callbacks that read,
 * seek and tell over an `AudioBytes`. A stream must open successfully before it is read or sought;
 * the callbacks then share its cursor, while flags record the end and any failure. The whole
 * decode runs the same stream over borrowed bytes, in chunks, and gives nothing if it fails or
 * passes the memory bound.
 */
#include "platform/audio/OggVorbisDecoder.h"

#include <vorbis/vorbisfile.h>

#include <cstdio>
#include <cstring>

namespace {

// A read position in the bytes, for the library's callbacks.
struct Cursor {
    std::shared_ptr<const AudioBytes> bytes;
    std::uint64_t at = 0;
};

// Works like `fread`: returns whole items, and 0 at the end. With items of one byte, asking for
// 4096 when 100 are left gives 100.
std::size_t readBytes(void* out, std::size_t size, std::size_t count, void* source) {
    auto* c = static_cast<Cursor*>(source);
    if (size == 0 || count == 0) return 0;
    const std::uint64_t total = c->bytes->size();
    const std::uint64_t left = c->at < total ? total - c->at : 0;
    // The product is capped instead of wrapping round; the bytes left then bound it.
    std::size_t want = count > SIZE_MAX / size ? SIZE_MAX : size * count;
    if (want > left) want = static_cast<std::size_t>(left);
    const std::size_t got = c->bytes->readAt(c->at, out, want);
    c->at += got;
    return got / size;
}

// Works like `fseek`, but refuses a target outside the bytes and leaves the cursor where it was.
// With 1000 bytes, -100 from the end goes to 900, and 1 past the end returns -1.
int seekBytes(void* source, ogg_int64_t offset, int whence) {
    auto* c = static_cast<Cursor*>(source);
    const auto total = static_cast<ogg_int64_t>(c->bytes->size());
    ogg_int64_t base = 0;
    if (whence == SEEK_CUR) base = static_cast<ogg_int64_t>(c->at);
    else if (whence == SEEK_END) base = total;
    else if (whence != SEEK_SET) return -1;
    if ((offset < 0 && -offset > base) || (offset > 0 && offset > total - base)) return -1;
    c->at = static_cast<std::uint64_t>(base + offset);
    return 0;
}

long tellBytes(void* source) { return static_cast<long>(static_cast<Cursor*>(source)->at); }

class OggVorbisStream : public AudioStream {
public:
    explicit OggVorbisStream(std::shared_ptr<const AudioBytes> bytes) { cursor_.bytes = std::move(bytes); }
    ~OggVorbisStream() override {
        // Needed only after a successful open, as the library cleans up after a failed one itself.
        if (open_) ov_clear(&file_);
    }
    // The library holds the address of `cursor_`, and `file_` owns memory that `ov_clear` frees,
    // so a copy would free it twice.
    OggVorbisStream(const OggVorbisStream&) = delete;
    OggVorbisStream& operator=(const OggVorbisStream&) = delete;

    // Reads the headers; the reason when they cannot be read.
    const char* open(AudioStreamInfo& info) {
        // No close callback: the cursor's shared pointer keeps the bytes alive and lets them go.
        const ov_callbacks callbacks{readBytes, seekBytes, nullptr, tellBytes};
        if (ov_open_callbacks(&cursor_, &file_, nullptr, 0, callbacks) != 0) return "its headers cannot be read";
        // Set before the format checks, so a file refused by them is still cleared by the
        // destructor.
        open_ = true;
        const vorbis_info* vi = ov_info(&file_, -1);
        if (!vi || vi->channels < 1 || vi->channels > 2) return "only mono and stereo clips are supported";
        if (vi->rate < 1 || vi->rate > 384000) return "its sample rate is out of range";
        const ogg_int64_t total = ov_pcm_total(&file_, -1);
        if (total < 0) return "its length cannot be read";
        channels_ = vi->channels;
        rate_ = static_cast<int>(vi->rate);
        info = {channels_, rate_, static_cast<std::uint64_t>(total)};
        return nullptr;
    }

    std::size_t read(std::int16_t* out, std::size_t frames) override {
        std::size_t done = 0;
        // One `ov_read` may give far less than asked, so it is repeated until the request is
        // filled or the stream ends or fails.
        while (done < frames && !failed_ && !ended_) {
            const std::size_t bytesLeft = (frames - done) * static_cast<std::size_t>(channels_) * sizeof(std::int16_t);
            const int ask = bytesLeft > 65536 ? 65536 : static_cast<int>(bytesLeft);
            int section = 0;
            // Asks for little-endian, two-byte, signed samples. The result is in bytes: 4096 bytes
            // of stereo are 1024 frames.
            const long got =
                ov_read(&file_, reinterpret_cast<char*>(out + done * static_cast<std::size_t>(channels_)), ask, 0, 2, 1, &section);
            if (got == 0) {
                ended_ = true;
            } else if (got < 0) {
                failed_ = true;  // a hole or a bad page: the stream ends here
            } else {
                const vorbis_info* vi = ov_info(&file_, section);
                // A chained part in another format would mix up the frames.
                if (!vi || vi->channels != channels_ || vi->rate != static_cast<long>(rate_)) {
                    // These samples are already in `out` but are not added to `done`, so the
                    // caller does not count them.
                    failed_ = true;
                    break;
                }
                done += static_cast<std::size_t>(got) / (static_cast<std::size_t>(channels_) * sizeof(std::int16_t));
            }
        }
        return done;
    }
    bool seek(std::uint64_t frame) override {
        if (failed_) return false;
        // Lets a stream that reached its end be read again, as a looping clip needs. A failure, by
        // contrast, is final.
        ended_ = false;
        if (ov_pcm_seek(&file_, static_cast<ogg_int64_t>(frame)) != 0) {
            failed_ = true;
            return false;
        }
        return true;
    }
    bool failed() const override { return failed_; }

private:
    Cursor cursor_;
    OggVorbis_File file_{};
    bool open_ = false;
    bool failed_ = false;
    bool ended_ = false;
    int channels_ = 0;
    int rate_ = 0;
};

// Bytes borrowed for one whole decode.
class BorrowedBytes : public AudioBytes {
public:
    // Does not own the bytes: they must outlive the stream, which `decodeOggVorbis` ensures by
    // ending its stream before it returns.
    explicit BorrowedBytes(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    std::uint64_t size() const override { return bytes_.size(); }
    std::size_t readAt(std::uint64_t offset, void* out, std::size_t count) const override {
        if (offset >= bytes_.size()) return 0;
        // Subtracting from the size, after the check above, avoids an overflow that `offset +
        // count` could have.
        const std::size_t n = count < bytes_.size() - offset ? count : static_cast<std::size_t>(bytes_.size() - offset);
        std::memcpy(out, bytes_.data() + offset, n);
        return n;
    }

private:
    std::span<const std::uint8_t> bytes_;
};

}  // namespace

std::unique_ptr<AudioStream> openOggVorbisStream(std::shared_ptr<const AudioBytes> bytes, AudioStreamInfo& info, std::string& error) {
    auto stream = std::make_unique<OggVorbisStream>(std::move(bytes));
    if (const char* why = stream->open(info)) {
        error = why;
        return nullptr;
    }
    return stream;
}

std::optional<DecodedOgg> decodeOggVorbis(std::span<const std::uint8_t> bytes, std::size_t memoryLimit) {
    AudioStreamInfo info;
    std::string error;
    auto stream = openOggVorbisStream(std::make_shared<BorrowedBytes>(bytes), info, error);
    if (!stream) return std::nullopt;
    const std::size_t frameBytes = static_cast<std::size_t>(info.channels) * sizeof(std::int16_t);
    // At the default limit of 268435456 bytes, stereo frames of 4 bytes give a bound of 67108864
    // frames.
    const std::uint64_t maxFrames = memoryLimit / frameBytes;
    if (info.frames > maxFrames) return std::nullopt;
    DecodedOgg decoded;
    decoded.channels = info.channels;
    decoded.sampleRate = info.sampleRate;
    // The length the stream gives is only a hint: the samples grow in chunks up to the bound.
    constexpr std::size_t kChunk = 4096;
    std::uint64_t frames = 0;
    while (true) {
        // Makes room for a full chunk before each read. A clip of 10000 frames arrives as 4096,
        // 4096 and 1808, and the short read ends the loop.
        decoded.samples.resize(static_cast<std::size_t>(frames + kChunk) * static_cast<std::size_t>(info.channels));
        const std::size_t got = stream->read(decoded.samples.data() + frames * static_cast<std::uint64_t>(info.channels), kChunk);
        frames += got;
        // Tested before the short read below, since a failed stream also reads short and would
        // pass for a complete one.
        if (stream->failed()) return std::nullopt;
        if (frames > maxFrames) return std::nullopt;
        if (got < kChunk) break;
    }
    // Cuts off the part of the last chunk that was not filled.
    decoded.samples.resize(static_cast<std::size_t>(frames) * static_cast<std::size_t>(info.channels));
    decoded.samples.shrink_to_fit();
    return decoded;
}
