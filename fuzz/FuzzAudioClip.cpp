// libFuzzer entry point for sound files, WAV (through SDL) and OGG Vorbis
// (stb_vorbis); fuzz_wav and fuzz_ogg are this target with seeds of each kind.
// Any input is either a clip of one or two channels or an AudioClipError.
#include "platform/audio/AudioClip.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::shared_ptr<AudioClip> clip;
    try {
        clip = decodeAudioClip("fuzz", std::vector<std::uint8_t>(data, data + size));
    } catch (const AudioClipError&) {
        return 0;
    }
    if (!clip || clip->channels() < 1 || clip->channels() > 2) std::abort();
    return 0;
}
