// libFuzzer entry point for sound files, WAV (through SDL) and OGG Vorbis
// (libvorbisfile); fuzz_wav and fuzz_ogg are this target with seeds of each kind.
// Any input is either a clip of one or two channels or an AudioClipError, decoded
// whole and streamed (as the music plays: chunks, a seek, reading on).
#include "platform/audio/AudioClip.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::uint8_t> bytes(data, data + size);
    try {
        auto clip = decodeAudioClip("fuzz", bytes);
        if (!clip || clip->channels() < 1 || clip->channels() > 2) std::abort();
    } catch (const AudioClipError&) {
    }
    std::shared_ptr<AudioClip> streamed;
    try {
        streamed = streamAudioClip("fuzz", audioBytesInMemory(std::move(bytes)));
    } catch (const AudioClipError&) {
        return 0;
    }
    if (!streamed || streamed->channels() < 1 || streamed->channels() > 2) std::abort();
    // A stream that read through once when opened opens again and reads on from any place.
    auto stream = streamed->openStream();
    if (!stream) std::abort();
    std::vector<std::int16_t> chunk(1024u * static_cast<std::size_t>(streamed->channels()));
    if (stream->seek(streamed->frames() / 2))
        while (stream->read(chunk.data(), 1024) > 0) {
        }
    return 0;
}
