#include "platform/audio/OggVorbisDecoder.h"

// The decoder's own headers first, so that the allocation names below reach
// only stb_vorbis's calls.
#include <alloca.h>
#include <assert.h>
#include <limits.h>
#include <malloc.h>
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <cstring>
#include <optional>
#include <unordered_map>

namespace {

// Every block stb_vorbis takes during one decode. A damaged stream makes it ask
// for sizes read from the file (a comment "gigabytes long", a negative length)
// and leave blocks behind on some of its failure paths: asking beyond the limit
// fails like an exhausted heap (the decoder reports it), and whatever is left
// is freed at the end.
class DecodeHeap {
public:
    explicit DecodeHeap(std::size_t limit) : limit_(limit) {}
    ~DecodeHeap() {
        for (auto& [block, size] : blocks_) std::free(block);
    }
    DecodeHeap(const DecodeHeap&) = delete;
    DecodeHeap& operator=(const DecodeHeap&) = delete;

    void* take(std::size_t size) {
        if (size == 0 || size > limit_ - held_) return nullptr;
        void* block = std::malloc(size);
        if (block) {
            blocks_[block] = size;
            held_ += size;
        }
        return block;
    }
    void* resize(void* block, std::size_t size) {
        if (!block) return take(size);
        auto it = blocks_.find(block);
        if (it == blocks_.end()) return nullptr;
        if (size == 0 || size > limit_ - (held_ - it->second)) return nullptr;  // the old block stays
        void* moved = std::realloc(block, size);
        if (!moved) return nullptr;
        held_ = held_ - it->second + size;
        blocks_.erase(it);
        blocks_[moved] = size;
        return moved;
    }
    void give(void* block) {
        auto it = blocks_.find(block);
        if (it == blocks_.end()) return;
        held_ -= it->second;
        blocks_.erase(it);
        std::free(block);
    }

private:
    std::size_t limit_;
    std::size_t held_ = 0;
    std::unordered_map<void*, std::size_t> blocks_;
};

thread_local DecodeHeap* g_heap = nullptr;

// The second packet of the stream (the comment header), gathered from the segments of
// the Ogg pages; nothing when the file ends before it does.
std::optional<std::vector<std::uint8_t>> commentPacket(std::span<const std::uint8_t> bytes) {
    std::vector<std::uint8_t> packet;
    int finished = 0;  // packets ended so far
    std::size_t at = 0;
    while (at + 27 <= bytes.size()) {
        if (std::memcmp(bytes.data() + at, "OggS", 4) != 0) return std::nullopt;
        const std::size_t segments = bytes[at + 26];
        std::size_t data = at + 27 + segments;
        if (data > bytes.size()) return std::nullopt;
        for (std::size_t i = 0; i < segments; ++i) {
            const std::size_t length = bytes[at + 27 + i];
            if (data + length > bytes.size()) return std::nullopt;
            if (finished == 1) packet.insert(packet.end(), bytes.begin() + data, bytes.begin() + data + length);
            data += length;
            if (length < 255 && ++finished == 2) return packet;
        }
        at = data;
    }
    return std::nullopt;
}

std::uint32_t readU32(const std::vector<std::uint8_t>& p, std::size_t at) {
    return std::uint32_t(p[at]) | std::uint32_t(p[at + 1]) << 8 | std::uint32_t(p[at + 2]) << 16 | std::uint32_t(p[at + 3]) << 24;
}

// Whether every length the comment header gives fits in the header. stb_vorbis takes
// memory for each length before reading it, and on a failed comment list it walks the
// list it could not allocate.
bool commentHeaderFits(std::span<const std::uint8_t> bytes) {
    auto packet = commentPacket(bytes);
    if (!packet || packet->size() < 11) return false;
    std::size_t at = 7;  // packet type 3 and "vorbis"
    const std::uint32_t vendor = readU32(*packet, at);
    at += 4;
    if (vendor > packet->size() - at) return false;
    at += vendor;
    if (packet->size() - at < 4) return false;
    const std::uint32_t comments = readU32(*packet, at);
    at += 4;
    if (comments > (packet->size() - at) / 4) return false;
    for (std::uint32_t i = 0; i < comments; ++i) {
        if (packet->size() - at < 4) return false;
        const std::uint32_t length = readU32(*packet, at);
        at += 4;
        if (length > packet->size() - at) return false;
        at += length;
    }
    return true;
}

void* oggMalloc(std::size_t size) { return g_heap ? g_heap->take(size) : nullptr; }
void* oggRealloc(void* block, std::size_t size) { return g_heap ? g_heap->resize(block, size) : nullptr; }
void oggFree(void* block) {
    if (g_heap) g_heap->give(block);
}

}  // namespace

#define malloc(size) oggMalloc(size)
#define realloc(block, size) oggRealloc(block, size)
#define free(block) oggFree(block)
#include <stb_vorbis.h>
#undef malloc
#undef realloc
#undef free

std::optional<DecodedOgg> decodeOggVorbis(std::span<const std::uint8_t> bytes, std::size_t memoryLimit) {
    if (bytes.size() > static_cast<std::size_t>(INT_MAX) || !commentHeaderFits(bytes)) return std::nullopt;
    DecodeHeap heap(memoryLimit);
    g_heap = &heap;
    int channels = 0, rate = 0;
    short* out = nullptr;
    int frames = stb_vorbis_decode_memory(bytes.data(), static_cast<int>(bytes.size()), &channels, &rate, &out);
    g_heap = nullptr;
    if (frames < 0 || !out || channels < 1) return std::nullopt;
    DecodedOgg decoded;
    decoded.samples.assign(out, out + static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels));
    decoded.channels = channels;
    decoded.sampleRate = rate;
    return decoded;  // `out` and any block left behind go with the heap
}
