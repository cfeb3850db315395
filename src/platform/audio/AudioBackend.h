// What the audio system needs of a sound device: voices that play a clip with gain,
// pitch, loop and position, a listener, and (for the loopback device) rendering into
// memory. Implemented by OpenAL Soft and by a silent null device.
#pragma once

#include "platform/core/Math.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class AudioClip;

struct VoiceParams {
    float gain = 1;
    float pitch = 1;
    bool loop = false;
    // Relative to the listener when `relative` (2D sounds), else world position.
    bool relative = true;
    Vec3 position{0};
    float minDistance = 1;
    float maxDistance = 500;
    bool operator==(const VoiceParams&) const = default;
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual const char* name() const = 0;
    // True when render() produces the mix (headless loopback); the clock then counts samples.
    virtual bool rendersToMemory() const { return false; }
    virtual int sampleRate() const { return 48000; }

    virtual int createVoice() = 0;  // -1 when no more voices
    virtual void destroyVoice(int voice) = 0;
    virtual void setClip(int voice, const std::shared_ptr<AudioClip>& clip) = 0;
    virtual void setParams(int voice, const VoiceParams& p) = 0;
    virtual void play(int voice, float offsetSeconds) = 0;
    virtual void stop(int voice) = 0;
    virtual void pause(int voice) = 0;
    virtual void resume(int voice) = 0;
    virtual bool playing(int voice) const = 0;
    virtual float offset(int voice) const = 0;

    // Once a frame: devices that play on their own refill the queues of streamed clips.
    virtual void update() {}

    // Listener in the game's frame (left-handed, +Z forward).
    virtual void setListener(Vec3 position, Vec3 forward, Vec3 up) = 0;
    // Renders `frames` stereo frames (interleaved floats) into `out` (appended).
    // Devices that play on their own advance their simulated state instead.
    virtual void render(size_t frames, std::vector<float>* out) = 0;
};

// OpenAL Soft on the default output device, or, with `loopback`, rendering into memory.
// Null when OpenAL can't be opened (the reason is in `error`).
std::unique_ptr<AudioBackend> openOpenAlBackend(bool loopback, std::string& error);
// Silence: voices keep time as if they played, so sounds still end.
std::unique_ptr<AudioBackend> makeNullAudioBackend();
